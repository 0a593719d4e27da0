#pragma once
// Ends a pooled explosion: called by the last frame of its animation, it goes back to the pool.
#include "engine/assets/component_registry.h"
#include "engine/core/component.h"

class explosionScript : public engine::Component {
  TREADFIRE_COMPONENT(explosionScript)
 public:
  void destroy_object();

  static void methods(engine::Methods<explosionScript>& m) { m.add("destroy_object", &explosionScript::destroy_object); }
};

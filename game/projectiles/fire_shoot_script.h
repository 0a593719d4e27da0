#pragma once
// Ends a muzzle flash or exhaust puff: called by the last frame of its animation, it leaves the
// gun it was attached to and goes back to the pool.
#include "engine/assets/component_registry.h"
#include "engine/core/component.h"

class fireShootScript : public engine::Component {
  TREADFIRE_COMPONENT(fireShootScript)
 public:
  void destroy_object();

  static void methods(engine::Methods<fireShootScript>& m) { m.add("destroy_object", &fireShootScript::destroy_object); }
};

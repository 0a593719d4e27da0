#pragma once
// The flash left where a pickup was taken; its animation's end event returns it to the pool.
#include "engine/assets/component_registry.h"
#include "engine/core/component.h"

class Shine : public engine::Component {
  TREADFIRE_COMPONENT(Shine)
 public:
  void destroy_object();

  static void methods(engine::Methods<Shine>& m) { m.add("destroy_object", &Shine::destroy_object); }
};

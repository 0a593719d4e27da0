#pragma once
// The tank a cosmetic part belongs to: the nearest of the part's object and its ancestors that
// has the rigid body. Parts may sit on the tank itself or on one of its children.
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

inline engine::Object* tank_body_owner(engine::Object& part) {
  for (engine::Object* o = &part; o; o = o->parent())
    if (o->get_component<engine::Rigidbody>()) return o;
  return nullptr;
}

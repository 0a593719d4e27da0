#pragma once
// The one-shot rule shared by every pickup: only a collider tagged "Player" takes it, once per
// life. A "Player" object without the wanted component still uses the pickup up.
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace bonus {

inline constexpr const char* kPlayerTag = "Player";

// The collecting object, or null when the pickup is already taken or other is no player.
// Marks the pickup taken when it returns an object.
inline engine::Object* take_once(bool& is_activate, engine::Collider& other) {
  if (is_activate) return nullptr;
  engine::Object& object = other.object();
  if (object.tag() != kPlayerTag) return nullptr;
  is_activate = true;
  return &object;
}

}  // namespace bonus

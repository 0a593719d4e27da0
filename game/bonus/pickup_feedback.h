#pragma once
// What every pickup does on the way out: a sound at a random pitch and the flash left behind.
#include <string_view>

#include "engine/assets/object_ref.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace bonus {

inline constexpr float kMinPitch = 0.5f;
inline constexpr float kMaxPitch = 1.0f;

void play_pickup_sound(engine::Runtime& rt, std::string_view sound);
// Spawns shine from the pool at the pickup's position and rotation; nothing when unset.
void spawn_shine(engine::Runtime& rt, const engine::AssetPath& shine, const engine::Object& at);

}  // namespace bonus

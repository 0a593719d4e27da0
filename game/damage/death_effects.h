#pragma once
// What every health keeper does when its object dies: a sound at a random low pitch and
// effects taken from the pool. Empty names and paths are skipped.
#include <string_view>

#include "engine/assets/object_ref.h"
#include "engine/core/math.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

// Pitch drawn from [0.5, 1].
void play_death_sound(engine::Runtime& runtime, std::string_view sound);
// Spawned at the object's position and rotation.
engine::Object* spawn_at(engine::Runtime& runtime, const engine::AssetPath& prefab, const engine::Object& where);

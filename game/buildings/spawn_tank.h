#pragma once
// The one way buildings and traps bring an enemy tank into play: from the pool, at a point,
// filed under a container, with the behaviour it is given.
#include <string>
#include <vector>

#include "engine/assets/object_ref.h"
#include "engine/core/math.h"
#include "game/enemies/tank_enemy_ai.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

// Null when the template is missing (the pool logs it once).
engine::Object* spawn_tank(engine::Runtime& runtime, const std::string& path, engine::Vec2 at, float rotation,
                           engine::Object* parent, TankEnemyAI::StateTank state);

// A uniformly random entry, or null for an empty list.
const engine::AssetPath* pick_template(engine::Runtime& runtime, const std::vector<engine::AssetPath>& list);

// The live children of a container (a spawner's "tanks"); 0 without one.
int live_children(const engine::Object* container);

// Plays a state when the animator is there (a missing one or a missing state is skipped).
void play_state(engine::Object* object, const char* state);

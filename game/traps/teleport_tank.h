#pragma once
// The teleport every trap shares: the effect appears at the point and plays "Teleport", the
// tank arrives half a second later with its behaviour, and the effect plays "Teleport_close".
// The effect is either a pooled template spawned there or the trap's own "fx_teleport" moved
// there.
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/weak.h"
#include "game/enemies/tank_enemy_ai.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

struct TeleportOrder {
  std::string tank;
  engine::Vec2 at;
  float rotation = 0;
  engine::Weak<engine::Object> parent;  // empty: the scene's top level
  TankEnemyAI::StateTank state = TankEnemyAI::StateTank::MOVE_RANDOM;
  std::string effect_template;
  engine::Weak<engine::Object> effect_object;
};

inline constexpr float kTeleportSeconds = 0.5f;

engine::Routine teleport_tank(engine::Runtime& runtime, TeleportOrder order);

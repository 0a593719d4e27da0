#pragma once
// Sight lines of enemies: whether something solid stands between an enemy and its target.
// Hits stand for the body that owns their collider (a tank's child colliders are the tank).
#include <cstdint>

#include "engine/core/math.h"

namespace engine {
class Collider;
class Object;
class Runtime;
}  // namespace engine

engine::Object* hit_owner(const engine::Collider& collider);

struct SightLine {
  engine::Vec2 from;
  engine::Vec2 to;       // the target's position
  float length = 0;      // how far the ray reaches
  uint32_t layer_mask = 0;
  const engine::Object* self = nullptr;
  const engine::Object* target = nullptr;
  bool enemies_see_through = false;  // hits tagged "Enemy" never block
};

// The first solid hit nearer than the target that is neither the looker nor the target.
bool view_blocked(engine::Runtime& runtime, const SightLine& line);

// Layers an enemy looks through: everything but projectiles in flight (a shot is not a wall)
// and "Ignore Raycast".
uint32_t enemy_sight_layers();
// A turret's: the same without water, enemies and the player-only walls.
uint32_t turret_sight_layers();

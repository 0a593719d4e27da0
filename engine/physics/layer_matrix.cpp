#include "engine/physics/layer_matrix.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int kDefault = 0, kWater = 4, kUI = 5, kPlayer = 8, kEnemy = 9, kOnlyPlayer2 = 10, kBounds = 11,
              kBullet = 12, kEnemyBullet = 13, kTrigger = 14, kPickup = 15, kDecoration = 16,
              kWayPoint = 17, kPlayerZone = 18;

constexpr uint32_t bit(int i) { return 1u << i; }

// Walls and whatever a game adds without saying otherwise: every layer that is not one of the
// game's special ones.
constexpr uint32_t kSolid = ~(bit(kWater) | bit(kUI) | bit(kPlayer) | bit(kEnemy) | bit(kOnlyPlayer2) |
                              bit(kBounds) | bit(kBullet) | bit(kEnemyBullet) | bit(kTrigger) | bit(kPickup) |
                              bit(kDecoration) | bit(kWayPoint) | bit(kPlayerZone));

int named(std::string_view name) {
  int i = layer_index(name);
  if (i < 0) log_once("physics-layer:" + std::string(name), "physics: no layer named '" + std::string(name) + "'");
  return i;
}
}  // namespace

uint32_t layer_mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names) mask |= layer_bit(named(n));
  return mask;
}

LayerMatrix::LayerMatrix() {
  auto touch = [this](uint32_t from, uint32_t to) {
    for (int a = 0; a < kLayerCount; ++a)
      if (from & bit(a))
        for (int b = 0; b < kLayerCount; ++b)
          if (to & bit(b)) set_collides(a, b, true);
  };
  touch(kSolid, kSolid | bit(kPlayer) | bit(kEnemy) | bit(kBullet) | bit(kEnemyBullet));
  // Water stops tanks but not shots.
  touch(bit(kWater), bit(kPlayer) | bit(kEnemy));
  touch(bit(kPlayer), bit(kPlayer) | bit(kEnemy) | bit(kOnlyPlayer2) | bit(kEnemyBullet) | bit(kTrigger) | bit(kPickup));
  touch(bit(kEnemy), bit(kEnemy) | bit(kBullet));
  // Zones that wake things up are touched by the player's tank and the camera's bounds box only.
  touch(bit(kBounds), bit(kTrigger));
  // Zones that only a player's tank may set off (ambushes, waves, mini-boss gates).
  touch(bit(kPlayerZone), bit(kPlayer));
  version_ = 0;
}

bool LayerMatrix::collides(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (rows_[a] & bit(b)) != 0;
}

void LayerMatrix::set_collides(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  if (collides(a, b) == collide) return;
  if (collide) {
    rows_[a] |= bit(b);
    rows_[b] |= bit(a);
  } else {
    rows_[a] &= ~bit(b);
    rows_[b] &= ~bit(a);
  }
  ++version_;
}

bool LayerMatrix::set_collides(std::string_view a, std::string_view b, bool collide) {
  int ia = named(a), ib = named(b);
  if (ia < 0 || ib < 0) return false;
  set_collides(ia, ib, collide);
  return true;
}

bool LayerMatrix::collides(std::string_view a, std::string_view b) const { return collides(named(a), named(b)); }

uint32_t LayerMatrix::row(int a) const { return a >= 0 && a < kLayerCount ? rows_[a] : 0; }

void LayerMatrix::set_row(int a, uint32_t mask) {
  if (a < 0 || a >= kLayerCount) return;
  for (int b = 0; b < kLayerCount; ++b) set_collides(a, b, (mask & bit(b)) != 0);
}

void LayerMatrix::clear() {
  for (auto& r : rows_) r = 0;
  ++version_;
}

}  // namespace engine

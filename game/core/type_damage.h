#pragma once
// The damage type of a hit and the class of target it is meant for. Declared at namespace level
// so damage code needs only this header; Constants re-exports both, so
// Dravo::Constants::TypeDamage::FIRE and Dravo::TypeDamage::FIRE name the same thing.
#include <cstdint>

namespace Dravo {

// Identifiers compared for equality only; ACID is 22 on purpose (stored and sent in events).
enum class TypeDamage : int32_t {
  NONE = 0,
  PHYSICAL = 1,
  FIRE = 2,
  PLASMA = 4,
  ICE = 8,
  ACID = 22,
};

// Receivers test single bits: enemies ignore PLAYER, the player ignores ENEMY; NONE and ALL pass
// both.
enum class TypeObjectDamage : int32_t {
  NONE = 0,
  PLAYER = 1,
  ENEMY = 2,
  ALL = 4,
};

constexpr bool has_bit(TypeObjectDamage value, TypeObjectDamage bit) {
  return (static_cast<int32_t>(value) & static_cast<int32_t>(bit)) != 0;
}

}  // namespace Dravo

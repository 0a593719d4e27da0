/*
 * Rolls a count for each kind of coin, asks PreloadMoney for the prefab path and spawns the coins
 * at random offsets. The overloads all end in TrowMoneyPosition().
 */
#include "game/damage/money_throw.h"

#include <climits>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"

namespace {

// Inclusive upper bound; lo when max is below it.
int roll_count(engine::Random& random, int lo, int max) { return random.range(lo, max < INT_MAX ? max + 1 : max); }

}  // namespace

// Fetching the instance here gets the coins preloaded before the first throw needs them.
void MoneyThrow::on_create() { PreloadMoney::instance(runtime()); }

void MoneyThrow::TrowMoney() { TrowMoney(object().position()); }

void MoneyThrow::TrowMoney(engine::Vec3 position) {
  auto& random = runtime().random();
  // Bronze starts at 1, so a coin drops even with m_max_bronze at 0. With m_max_silver at 2 the
  // roll below is range(0, 3), giving 0, 1 or 2.
  TrowMoneyPosition(position, NameMoney::BRONZE, roll_count(random, 1, m_max_bronze));
  TrowMoneyPosition(position, NameMoney::SILVER, roll_count(random, 0, m_max_silver));
  TrowMoneyPosition(position, NameMoney::GOLD, roll_count(random, 0, m_max_gold));
}

void MoneyThrow::TrowMoney(NameMoney name, int money) { TrowMoneyPosition(object().position(), name, money); }

void MoneyThrow::TrowMoneyPosition(engine::Vec3 position, NameMoney name, int money) {
  const std::string& prefab = PreloadMoney::instance(runtime()).GetPrefabMoney(name);
  if (prefab.empty()) return;
  auto& random = runtime().random();
  float rotation = object().rotation();
  // A count of 0 or less spawns nothing. Coins share the thrower's rotation and z, and land within
  // m_radius_throw of the position.
  for (int i = 0; i < money; ++i) {
    engine::Vec2 offset = random.inside_unit_circle() * m_radius_throw;
    runtime().pool().spawn(prefab, engine::Vec3(position.x + offset.x, position.y + offset.y, position.z), rotation);
  }
}

/*
 * Throws money from a chest and reads the results from the object pool's spawn counters and from
 * the scene's root objects. The first half checks the range of the random counts over many throws,
 * the second a throw of a fixed number at a given place.
 */
#include <set>

#include <gtest/gtest.h>

#include "damage_probes.h"
#include "engine/pool/object_pool.h"
#include "game/damage/money_throw.h"
#include "support/scenario.h"

namespace {

TEST(MoneyThrowTest, CountsIncludeBothBoundsAndBronzeNeverRunsOut) {
  test::Scenario s;
  engine::Object* o = test::inactive_object(s.scene(), "chest", {10, 20});
  auto* money = o->add_component<MoneyThrow>();
  money->m_max_bronze = 2;
  money->m_max_silver = 1;
  money->m_max_gold = 0;
  money->m_radius_throw = 0.5f;
  o->set_active(true);
  auto& pool = s.runtime().pool();
  auto count = [&](const char* kind) { return pool.spawn_counts()[std::string("Prefabs/Bonus/Money/") + kind]; };
  std::set<int64_t> bronze, silver;
  // The pool's counters are running totals, so each throw is measured as a difference. Sixty
  // throws make it very unlikely that one of the two possible counts never turns up.
  for (int i = 0; i < 60; ++i) {
    int64_t b = count("BronzeMoney"), sv = count("SilverMoney");
    money->TrowMoney();
    bronze.insert(count("BronzeMoney") - b);
    silver.insert(count("SilverMoney") - sv);
  }
  // With a maximum of 2 the bronze count starts at 1, while silver with a maximum of 1 may be 0.
  EXPECT_EQ(bronze, (std::set<int64_t>{1, 2}));
  EXPECT_EQ(silver, (std::set<int64_t>{0, 1}));
  EXPECT_EQ(count("GoldMoney"), 0);

  // An explicit count goes past the maximum: three gold pieces appear although m_max_gold is 0.
  money->TrowMoneyPosition({-5, 0, 0}, MoneyThrow::NameMoney::GOLD, 3);
  EXPECT_EQ(count("GoldMoney"), 3);
  int placed = 0;
  for (std::size_t i = 0; i < s.scene().root_count(); ++i) {
    engine::Object* r = s.scene().root(i);
    if (r->name() != "GoldMoney" || !r->active_self()) continue;
    ++placed;
    EXPECT_LE(engine::distance(r->position().xy(), {-5, 0}), 0.5f);
  }
  EXPECT_EQ(placed, 3);
}

}  // namespace

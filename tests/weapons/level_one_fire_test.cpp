// The first level, headless: the player's tank aims at the depot and fires until it is gone.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "game/damage/health_stats.h"
#include "game/weapons/gun_script.h"
#include "support/scenario.h"

namespace {

engine::Object* player_tank(test::Scenario& s) {
  engine::Object* players = s.find("Level/Player");
  return players && players->child_count() > 0 ? players->child(0) : nullptr;
}

engine::Object* depot(test::Scenario& s) {
  engine::Object* buildings = s.find("Level/Building");
  if (!buildings) return nullptr;
  for (std::size_t i = 0; i < buildings->child_count(); ++i)
    if (buildings->child(i)->get_component<HealthStats>()) return buildings->child(i);
  return nullptr;
}

TEST(LevelOneFire, TankShootsTheDepotUntilItIsDestroyed) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("level_1"));
  s.step();
  engine::Object* tank = player_tank(s);
  ASSERT_NE(tank, nullptr);
  ASSERT_NE(tank->find("turret/gun")->get_component<GunScript>(), nullptr) << "tank 1 carries the single gun";
  engine::Object* target = depot(s);
  ASSERT_NE(target, nullptr);
  auto* health = target->get_component<HealthStats>();
  const float full = health->m_health;

  // West of the depot the ground is open: park six units away and aim the turret east.
  tank->set_position(target->position().xy() - engine::Vec2{6, 0});
  s.hold("HTurret", 1);
  s.step_seconds(0.5);
  s.press("Fire1");
  s.step_seconds(1);
  EXPECT_LT(health->m_health, full) << "the first shells land within a second";
  // The depot ends with its explosion, so only a weak handle may look at it afterwards.
  engine::Weak<engine::Object> alive = target->handle();
  auto standing = [&] { return alive && alive->active_in_hierarchy(); };
  for (int second = 0; second < 60 && standing(); ++second) s.step_seconds(1);
  s.release("Fire1");
  EXPECT_FALSE(standing());
  EXPECT_EQ(depot(s), nullptr) << "the depot left the buildings container";
}

}  // namespace

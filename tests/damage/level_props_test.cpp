// The first level's props and tank, headless: everything that should be hurtable is, and the
// templates load without complaint.
#include <gtest/gtest.h>

#include "damage_probes.h"
#include "engine/core/log.h"
#include "game/damage/health_stats.h"
#include "game/tank/player_stats_script.h"
#include "support/scenario.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

namespace {

// Captures each log line while the test runs. Declaration order matters: lines exists before the
// sink that appends to it, and the sink is installed before the scenario is built, so messages
// from the scenario's own set-up are kept too. The destructor puts the old sink back before any
// member goes away.
struct LevelPropsTest : ::testing::Test {
  std::vector<std::string> lines;
  engine::LogSink previous = engine::set_log_sink([this](std::string_view l) { lines.emplace_back(l); });
  test::Scenario s;
  ~LevelPropsTest() override { engine::set_log_sink(previous); }

  // Hits until it breaks; the number of hits it took.
  static int destroy(engine::Object* o) {
    // The object must carry a DamageScript, as the pointer is used without a check.
    auto* ds = o->get_component<DamageScript>();
    int n = 0;
    // The cap of 1000 keeps an object that takes no damage from hanging the test; the count then
    // fails the caller's comparison. With 30 health the first hit leaves 5 and the second breaks
    // it, so 2 comes back.
    while (o->active_self() && !o->destroy_pending() && n < 1000) {
      ds->Damage(25, TypeObjectDamage::ENEMY, TypeDamage::PHYSICAL);
      ++n;
    }
    return n;
  }
};

TEST_F(LevelPropsTest, TheDepotAndTheCratesCanBeDestroyed) {
  ASSERT_TRUE(s.load_level("level_1"));
  s.step();
  engine::Object* buildings = s.find("Level/Building");
  ASSERT_NE(buildings, nullptr);
  ASSERT_EQ(buildings->child_count(), 1u);
  engine::Object* depot = buildings->child(0);
  ASSERT_NE(depot->get_component<HealthStats>(), nullptr);
  EXPECT_EQ(depot->tag(), "Building");
  EXPECT_EQ(destroy(depot), 8) << "200 health";
  // No step has run since the last hit, so the depot must leave its parent at once.
  EXPECT_EQ(buildings->child_count(), 0u);

  std::vector<HealthStats*> props;
  s.find("Level/Props")->get_components_in_children(props);
  ASSERT_FALSE(props.empty());
  EXPECT_EQ(destroy(&props[0]->object()), 2) << "30 health";
  // Lets whatever the destruction started run, so that its messages are in the log before the
  // search below.
  s.step_seconds(1);
  for (auto& l : lines) {
    EXPECT_EQ(l.find("Depot"), std::string::npos) << l;
    EXPECT_EQ(l.find("Crate"), std::string::npos) << l;
    EXPECT_EQ(l.find("Explosion"), std::string::npos) << l;
    EXPECT_EQ(l.find("Money"), std::string::npos) << l;
  }
}

TEST_F(LevelPropsTest, ThePlayerTankTakesHitsThroughItsReceiver) {
  ASSERT_TRUE(s.load_level("level_1"));
  // Steps just past the immunity time, so that the hit below counts.
  s.step_seconds(PlayerStatsScript::kImmunitySeconds + 0.1);
  engine::Object* players = s.find("Level/Player");
  ASSERT_TRUE(players && players->child_count() > 0);
  engine::Object* tank = players->child(0);
  auto* stats = tank->get_component<PlayerStatsScript>();
  ASSERT_NE(tank->get_component<DamageScript>(), nullptr);
  // Read before the hit, so the check holds for any starting health.
  float health = stats->Health();
  tank->get_component<DamageScript>()->Damage(10, TypeObjectDamage::PLAYER, TypeDamage::PHYSICAL);
  EXPECT_FLOAT_EQ(stats->Health(), health - 10) << "starts the level with no armour";
}

}  // namespace

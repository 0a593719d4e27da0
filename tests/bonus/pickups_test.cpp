// Kits and effect pickups: what one collection gives, and that it happens once per life.
#include "bonus_world.h"

namespace {

using Pickups = test::BonusWorld;

constexpr const char* kMedicalKit = "Prefabs/Bonus/MedicalKit";
constexpr const char* kShieldKit = "Prefabs/Bonus/ShieldKit";

struct KitCase {
  const char* kit;
  float before, after;  // health for the medical kit, armour for the shield
};

// Either kit adds 25 and stops at 100, so 60 becomes 85 while 90 becomes 100. The value changes on
// touch, but the number appears when the exit animation is over.
TEST_F(Pickups, KitsRestoreUpToTheMaximumAndShowTheirNumberWhenTheExitEnds) {
  const KitCase cases[] = {
      {kMedicalKit, 60, 85}, {kMedicalKit, 90, 100}, {kMedicalKit, 100, 100},
      {kShieldKit, 0, 25},   {kShieldKit, 90, 100},
  };
  engine::Object* t = tank("pl1", {0, 0});
  s.step();
  PlayerStatsScript& pl = stats(t);
  for (const KitCase& c : cases) {
    // Comparing through std::string compares the text; two plain char pointers would be compared
    // by address.
    const bool medical = c.kit == std::string(kMedicalKit);
    SCOPED_TRACE(std::string(c.kit) + " from " + std::to_string(c.before));
    // The tank is shared by all the cases, so its starting value is set again for each one.
    medical ? pl.set_Health(c.before) : pl.set_Armor(c.before);
    auto& numbers = medical ? green.texts : white.texts;
    numbers.clear();
    engine::Object* kit = drop(c.kit, {0, 0});
    physics_step();
    EXPECT_FLOAT_EQ(medical ? pl.Health() : pl.Armor(), c.after);
    EXPECT_TRUE(kit->active_self()) << "the exit animation is still playing";
    EXPECT_TRUE(numbers.empty()) << "the number comes at the end of the exit";
    s.step_seconds(0.5);
    EXPECT_FALSE(kit->active_self());
    // The number is the kit's full amount, not the gain: it reads 25 even when health was already
    // 100.
    EXPECT_EQ(numbers, std::vector<std::string>{"25"});
    EXPECT_FLOAT_EQ(medical ? pl.Health() : pl.Armor(), c.after) << "given once, though the tank stayed on it";
  }
}

TEST_F(Pickups, TwoTanksInOneStepCollectAPickupOnceAndThePooledCopyCanBeTakenAgain) {
  engine::Object* a = tank("pl1", {0, 0});
  engine::Object* b = tank("pl2", {0.1f, 0});
  s.step();
  stats(a).set_Health(50);
  stats(b).set_Health(50);
  engine::Object* kit = drop(kMedicalKit, {0.05f, 0});
  s.step_seconds(0.6);
  // The sum is checked because either tank may be the one that collects: 50 + 50 + 25.
  EXPECT_FLOAT_EQ(stats(a).Health() + stats(b).Health(), 125) << "only one of them got the 25";
  EXPECT_EQ(green.texts.size(), 1u);

  ASSERT_FALSE(kit->active_self());
  // Getting the same pointer back proves reuse, so the next 25 points, up to 150, show that the
  // kit's "already taken" state was reset.
  EXPECT_EQ(drop(kMedicalKit, {0.05f, 0}), kit) << "the pool hands the same kit out again";
  s.step_seconds(0.6);
  EXPECT_FLOAT_EQ(stats(a).Health() + stats(b).Health(), 150);
}

TEST_F(Pickups, OnlyPlayerTagsCollectAndAPlayerPartWithoutStatsUsesThePickupUp) {
  engine::Object* enemy = tank("enemy", {0, 0}, true, "Enemy");
  // This part carries the player tag but has no PlayerStatsScript to receive the health.
  tank("track", {5, 0}, false);  // a tagged part without stats, off to the side
  engine::Object* pl1 = tank("pl1", {0, 5});
  s.step();
  stats(enemy).set_Health(50);
  stats(pl1).set_Health(50);
  engine::Object* under_enemy = drop(kMedicalKit, {0, 0});
  engine::Object* under_part = drop(kMedicalKit, {5, 0});
  s.step_seconds(0.6);
  EXPECT_FLOAT_EQ(stats(enemy).Health(), 50);
  EXPECT_TRUE(under_enemy->active_self());
  // Still being active does not mean the kit can be collected; the last move below drives a real
  // player onto it and gains nothing.
  EXPECT_TRUE(under_part->active_self()) << "used up without any effect, so no exit either";

  // The enemy leaves first, so the player has the origin to itself.
  enemy->set_position(engine::Vec2{0, 10});
  pl1->set_position(engine::Vec2{0, 0});
  s.step_seconds(0.6);
  EXPECT_FLOAT_EQ(stats(pl1).Health(), 75) << "the kit the enemy sat on";
  pl1->set_position(engine::Vec2{5, 0});
  s.step_seconds(0.6);
  EXPECT_FLOAT_EQ(stats(pl1).Health(), 75) << "the kit the stats-less part took";
  EXPECT_EQ(green.texts.size(), 1u);
}

TEST_F(Pickups, EveryEffectPickupStartsItsOwnBuffAndLeavesAShine) {
  using Buff = EffectSystem::buff_effect;
  const std::pair<const char*, Buff> pickups[] = {
      {"Speed2x", Buff::SPEED_2X},           {"Damage2x", Buff::DAMAGE_2X},         {"Damage4x", Buff::DAMAGE_4X},
      {"ShootingRate", Buff::SHOOTING_RATE}, {"ResistAll2x", Buff::RESSIST_ALL_2X}, {"ResistAll40", Buff::RESSITS_ALL_40},
      {"ResistAll80", Buff::RESSITS_ALL_80}, {"Healt5", Buff::HEALT_5},             {"Healt10", Buff::HEALT_10},
  };
  engine::Object* t = tank("pl1", {0, 0}, true, "Player", true);
  s.step();
  auto* effects = t->get_component<EffectSystem>();
  int64_t shines = 0;
  for (auto [name, buff] : pickups) {
    SCOPED_TRACE(name);
    // Checking before each pickup also catches an earlier one that started the wrong buff from
    // further down the list.
    ASSERT_FALSE(effects->is_buff_running(buff));
    engine::Object* pickup = drop(std::string("Prefabs/Bonus/Effect/") + name, {0, 0});
    physics_step();
    EXPECT_TRUE(effects->is_buff_running(buff));
    EXPECT_FALSE(pickup->active_self());
    // Spawn counts only add up, so shines that have already gone back to the pool still count
    // here.
    EXPECT_EQ(spawned("Prefabs/Bonus/Shine"), ++shines);
  }
  s.step_seconds(0.5);
  EXPECT_GE(pool().idle_count("Prefabs/Bonus/Shine"), 1) << "shines go back when their flash ends";
}

}  // namespace

// Barrels: burning after enough damage of any side, blowing up a second later, setting off
// their neighbours, and coming back from the pool whole.
#include "explosives_fixture.h"
#include "game/damage/damage_script.h"
#include "game/projectiles/barrel_script.h"

namespace {

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

constexpr const char* kBarrel = "Prefabs/Obstacle/Barrel";

struct Barrels : test::ExplosivesWorld {
  engine::Object* barrel(engine::Vec2 at) { return pool().spawn(kBarrel, at, 0); }
  static void hurt(engine::Object* b, float d) {
    b->get_component<DamageScript>()->Damage(d, TypeObjectDamage::ENEMY, TypeDamage::PHYSICAL);
  }
};

TEST_F(Barrels, TwoBarrelsSetEachOtherOffOneSecondApart) {
  test::Hits player;
  // 1.3 from the first barrel and about 1.77 from the second at (1.2, 0), so only one of the two
  // blasts reaches it.
  tank("player", {0, -1.3f}, true, player);  // inside the first barrel's blast only
  engine::Object* first = barrel({0, 0});
  engine::Object* second = barrel({1.2f, 0});
  engine::Object* far = barrel({6, 0});
  s.step();
  int64_t shakes_before = shakes();
  hurt(first, 4);
  s.step_seconds(1.5);
  EXPECT_TRUE(first->active_self()) << "4 of 10 health: not burning";
  // 4 + 6 = 10 uses up the health and lights the fuse.
  hurt(first, 6);
  hurt(first, 6);  // a hit while burning does not restart the fuse
  // This wait and the next bracket the one-second fuse: still there at 0.95 s, gone by 1.05 s.
  s.step_seconds(0.95);
  EXPECT_TRUE(first->active_self());
  s.step_seconds(0.1);
  EXPECT_FALSE(first->active_self()) << "blew up one second after catching fire";
  EXPECT_TRUE(second->active_self()) << "caught fire from the blast, burns its own second";
  ASSERT_EQ(player.damage.size(), 1u);
  EXPECT_EQ(player.classes[0], TypeObjectDamage::ALL) << "a barrel hurts every side";
  // The second barrel caught fire about 1 s after the first, so on the first one's clock it still
  // burns at 1.95 s and is gone by 2.05 s.
  s.step_seconds(0.9);
  EXPECT_TRUE(second->active_self());
  s.step_seconds(0.1);
  EXPECT_FALSE(second->active_self());
  EXPECT_TRUE(far->active_self());
  EXPECT_EQ(shakes() - shakes_before, 2);
  EXPECT_EQ(s.runtime().messenger().broadcast_count("pl1_sc"), 2) << "each barrel is worth its score";
  EXPECT_EQ(spawned("Prefabs/Tank/Explosion"), 2);
  EXPECT_EQ(player.damage.size(), 1u) << "the second blast is out of the player's reach";
}

TEST_F(Barrels, ABarrelFromThePoolIsWholeAgain) {
  engine::Object* b = barrel({0, 0});
  s.step();
  hurt(b, 10);
  s.step_seconds(1.1);
  ASSERT_FALSE(b->active_self());
  engine::Object* again = barrel({0, 0});
  // Has to be the same object: a new barrel would start whole anyway, and the checks below would
  // say nothing about the reset.
  ASSERT_EQ(again, b) << "reused from the pool";
  s.step();
  // 9 of 10 leaves 1 health, so damage left over from the first life, or a burning state that was
  // kept, would make it blow up within the wait.
  hurt(again, 9);
  s.step_seconds(1.1);
  EXPECT_TRUE(again->active_self()) << "health refilled, burning cleared";
  EXPECT_FALSE(again->get_component<barrelScript>()->m_is_destroy);
}

}  // namespace

// Mines go off once under a player tank and never under an enemy.
#include "explosives_fixture.h"

namespace {

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

constexpr const char* kMine = "Prefabs/Obstacle/Mine";

struct Mines : test::ExplosivesWorld {};

TEST_F(Mines, AMineGoesOffUnderThePlayerOnly) {
  test::Hits enemy_hits, player_hits;
  // Both tanks start 3 units below their mines, so neither is on a mine during the first step and
  // each contact begins when the test moves a tank.
  engine::Object* enemy = tank("enemy", {0, -3}, false, enemy_hits);
  engine::Object* player = tank("player", {5, -3}, true, player_hits);
  engine::Object* mine_a = pool().spawn(kMine, engine::Vec2{0, 0}, 0);
  engine::Object* mine_b = pool().spawn(kMine, engine::Vec2{5, 0}, 0);
  s.step();
  int64_t shakes_before = shakes();

  enemy->set_position(engine::Vec2{0, 0});
  s.step_seconds(0.2);
  EXPECT_TRUE(mine_a->active_self()) << "an enemy on the mine";
  EXPECT_TRUE(enemy_hits.damage.empty());

  player->set_position(engine::Vec2{5, 0});
  s.step_seconds(0.2);
  EXPECT_FALSE(mine_b->active_self());
  ASSERT_EQ(player_hits.damage.size(), 1u) << "once, though the tank stays on it";
  EXPECT_FLOAT_EQ(player_hits.damage[0], 30);
  EXPECT_EQ(player_hits.classes[0], TypeObjectDamage::PLAYER);
  // One shake and one explosion with two mines touched: the enemy on mine_a set off nothing.
  EXPECT_EQ(shakes() - shakes_before, 1);
  EXPECT_EQ(spawned("Prefabs/Tank/Explosion"), 1);

  player->set_position(engine::Vec2{0, 0});  // where the enemy still sits
  s.step_seconds(0.2);
  EXPECT_FALSE(mine_a->active_self()) << "the untouched mine is still live for the player";
  // One hit from each mine. The enemy's earlier contact did not use up mine_a, and its still being
  // there does not keep the player from setting it off.
  EXPECT_EQ(player_hits.damage.size(), 2u);
}

}  // namespace

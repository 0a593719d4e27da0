// Coins: five times their base value, doubled while the double-money buff runs.
#include "bonus_world.h"
#include "engine/physics/circle_collider.h"
#include "game/bonus/money_bonus_move_to_player.h"

namespace {

using Buff = EffectSystem::buff_effect;
using Coins = test::BonusWorld;

// The undoubled round has to come first, because the buff stays on once it has been started.
TEST_F(Coins, CoinsPayFiveTimesTheirValueAndTwiceThatUnderDollar2x) {
  const std::pair<const char*, int> coins[] = {
      {"Prefabs/Bonus/Money/BronzeMoney", 5}, {"Prefabs/Bonus/Money/SilverMoney", 10}, {"Prefabs/Bonus/Money/GoldMoney", 25}};
  // The last argument adds the EffectSystem that the second round uses to start the buff.
  engine::Object* t = tank("pl1", {0, 0}, true, "Player", true);
  s.step();
  for (int factor : {1, 2}) {
    if (factor == 2) t->get_component<EffectSystem>()->BuffEffect(Buff::DOLLAR_2X);
    for (auto [path, paid] : coins) {
      SCOPED_TRACE(std::string(path) + " x" + std::to_string(factor));
      // Emptying both records lets the exact comparison below also catch a coin that pays twice.
      purse.values.clear();
      gold.texts.clear();
      engine::Object* coin = drop(path, {0, 0});
      physics_step();
      EXPECT_EQ(purse.values, std::vector<int>{paid * factor});
      EXPECT_EQ(gold.texts, std::vector<std::string>{std::to_string(paid * factor)});
      EXPECT_FALSE(coin->active_self());
    }
  }
  // Three coins in two rounds leave one shine each.
  EXPECT_EQ(spawned("Prefabs/Bonus/Shine"), 6);
}

TEST_F(Coins, AFlyingCoinPaysOnArrivalAtTheValueOfThatMoment) {
  engine::Object* t = tank("pl1", {0, 0}, true, "Player", true);
  // The coin is built inactive so that its collider and script are set up before it goes live. At
  // 0.6 units the radii, 0.45 + 0.2, already overlap the tank.
  engine::Object* coin = test::inactive_object(s.scene(), "coin", {0.6f, 0});
  coin->set_layer(engine::layer_index("Pickup"));
  auto* trigger = coin->add_component<engine::CircleCollider>();
  trigger->set_radius(0.2f);
  trigger->set_trigger(true);
  auto* flying = coin->add_component<MoneyBonusMoveToPlayer>();
  coin->set_active(true);
  // A weak handle can be asked later whether the coin still exists, where a plain pointer could
  // dangle.
  engine::Weak<engine::Object> handle = coin->handle();
  physics_step();
  ASSERT_TRUE(flying->m_is_activate);
  EXPECT_TRUE(purse.values.empty()) << "nothing is paid on touch";

  t->get_component<EffectSystem>()->BuffEffect(Buff::DOLLAR_2X);  // starts during the flight
  s.step_seconds(0.1);
  ASSERT_TRUE(handle.get());
  // The extra 1/60 allows for a frame of flight before the 0.1 s: 0.6 - 2 * 0.117 is about 0.37.
  EXPECT_NEAR(coin->position().x, 0.6f - 2 * (0.1f + 1 / 60.f), 0.02f) << "2 units a second towards the tank";
  EXPECT_TRUE(purse.values.empty());
  s.step_seconds(0.2);
  // The coin is worth 5 without the buff, so 10 shows that the factor is read on arrival.
  EXPECT_EQ(purse.values, std::vector<int>{10});
  EXPECT_EQ(gold.texts, std::vector<std::string>{"10"});
}

}  // namespace

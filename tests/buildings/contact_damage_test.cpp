// Contact damage of bosses and blades: the roll, the class and type, the shove, and what it
// leaves alone.
#include <gtest/gtest.h>

#include "building_world.h"
#include "game/damage/boss_contact_player.h"

namespace {

// Calls the hit directly on a player one unit to the right and listens on its damage delegate for
// the amount, class and type, then steps the physics to see the shove. The amount is rolled, so
// only its range is checked.
TEST(ContactDamage, HurtsWhatItTouchesBetween140And200AndShovesIt) {
  test::BuildingWorld w;
  engine::Object* blade = w.object("blade", {10, 10});
  auto* contact = blade->add_component<BossContactPlayer>();
  blade->set_active(true);
  EXPECT_EQ(contact->m_damage, 200);
  EXPECT_EQ(contact->m_min_damage, 140);
  engine::Object* player = w.player({11, 10});
  float taken = 0;
  Dravo::TypeDamage type = Dravo::TypeDamage::NONE;
  player->get_component<DamageScript>()->add_DelegateOnDamage([&](float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td) {
    taken = d;
    type = td;
    EXPECT_EQ(t, Dravo::TypeObjectDamage::PLAYER);
  });
  w.s.step();
  EXPECT_TRUE(contact->hit(*player));
  EXPECT_GE(taken, 140);
  EXPECT_LE(taken, 200);
  EXPECT_EQ(type, Dravo::TypeDamage::PLASMA);
  // The push shows only once physics has moved the body, hence a few frames before the position is
  // read.
  w.s.step(3);
  EXPECT_GT(player->position().x, 11.01f) << "shoved away";
  // The rock has no damage script.
  engine::Object* rock = w.object("rock", {9, 10});
  rock->set_active(true);
  EXPECT_FALSE(contact->hit(*rock)) << "what cannot be hurt is ignored";
}

}  // namespace

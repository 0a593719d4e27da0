// A hit on the player's own tank reads at once: the tank flashes, the screen's edge pulses
// red, and both fade back.
#include <gtest/gtest.h>

#include "engine/render/post_processing.h"
#include "engine/render/sprite_renderer.h"
#include "game/damage/damage_script.h"
#include "game/feel/hit_flash.h"
#include "game/feel/hurt_pulse.h"
#include "support/scenario.h"

namespace {

TEST(HitFeedback, APlayerHitFlashesTheTankAndPulsesTheEdgeThenBothFade) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("level_1"));
  s.step_seconds(3);  // past the immunity after spawning
  engine::Object* players = s.find("Level/Player");
  ASSERT_TRUE(players && players->child_count() > 0);
  engine::Object* tank = players->child(0);
  auto* flash = tank->get_component<HitFlash>();
  auto* damage = tank->get_component<DamageScript>();
  engine::Object* camera = s.scene().find_with_tag("Cam_1")->find("Pivot/Main Camera");
  ASSERT_TRUE(flash && damage && camera);
  auto* pulse = camera->get_component<HurtPulse>();
  auto* post = camera->get_component<engine::PostProcessing>();
  ASSERT_TRUE(pulse && post);
  auto* body = tank->find("body") ? tank->find("body")->get_component<engine::SpriteRenderer>() : nullptr;
  ASSERT_NE(body, nullptr);
  const engine::Color normal_body = body->color();
  const engine::Color normal_edge = post->m_vignette_color;

  damage->Damage(1, Dravo::TypeObjectDamage::ENEMY, Dravo::TypeDamage::PHYSICAL);
  EXPECT_FALSE(flash->flashing()) << "a shot meant for enemies does not hurt the player";

  damage->Damage(1, Dravo::TypeObjectDamage::PLAYER, Dravo::TypeDamage::PHYSICAL);
  EXPECT_TRUE(flash->flashing());
  EXPECT_LT(body->color().g, normal_body.g * 0.5f) << "tinted red";
  EXPECT_FLOAT_EQ(pulse->strength(), 1);
  EXPECT_GT(post->m_vignette_color.r, 0.5f) << "the edge turns red";

  s.step_seconds(1);
  EXPECT_FALSE(flash->flashing());
  EXPECT_EQ(body->color().g, normal_body.g);
  EXPECT_EQ(pulse->strength(), 0);
  EXPECT_EQ(post->m_vignette_color.r, normal_edge.r);

  // The hit that destroys the tank leaves no tint behind for when it comes back.
  damage->Damage(1e6f, Dravo::TypeObjectDamage::PLAYER, Dravo::TypeDamage::PHYSICAL);
  EXPECT_FALSE(tank->active_in_hierarchy());
  EXPECT_FALSE(flash->flashing());
  EXPECT_EQ(body->color().g, normal_body.g);
}

}  // namespace

// The glint on pickups: shows after its wait at a random spot close to the pickup.
#include <algorithm>

#include "bonus_world.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/bonus/sparkles.h"

namespace {

TEST(Sparkles, GlintsNearItsParentAfterItsWaitAndStartsEmptyOnEveryEnable) {
  test::Scenario s;
  engine::Object* coin = test::inactive_object(s.scene(), "coin", {3, 4});
  // The glint is created under a coin that is still inactive, so its renderer, animator and script
  // are in place before the coin wakes them.
  engine::Object* glint = s.scene().create_object("sparkles", coin);
  glint->add_component<engine::SpriteRenderer>();
  auto* anim = glint->add_component<engine::Animator>();
  anim->m_controller = engine::AssetPath{"Animations/Bonus/Sparkles"};
  auto* sparkles = glint->add_component<Sparkles>();
  // Equal limits turn the random wait into exactly one second, which matches the steps of the loop
  // below.
  sparkles->m_min = sparkles->m_max = 1;
  coin->set_active(true);
  s.step();
  EXPECT_EQ(anim->current_state(), "empty");
  float farthest = 0;
  for (int i = 0; i < 5; ++i) {
    s.step_seconds(1);
    farthest = std::max(farthest, engine::distance(glint->position().xy(), {3, 4}));
    EXPECT_EQ(anim->current_state(), "sparkles");
    // The small margin absorbs float rounding for a spot right on the edge of the radius.
    EXPECT_LE(engine::distance(glint->position().xy(), {3, 4}), Sparkles::kRadius + 1e-4f);
    EXPECT_FLOAT_EQ(glint->position().z, coin->position().z);
  }
  EXPECT_GT(farthest, 0.001f) << "each glint picks a new spot";
  // Switching the parent off and on also disables and enables the child, which must drop the glint
  // it was showing and wait again.
  coin->set_active(false);
  coin->set_active(true);
  s.step();
  EXPECT_EQ(anim->current_state(), "empty");
}

}  // namespace

/*
 * Runs the preview scene from the tank entering the zone to the return to the menu, and checks one
 * pooled rocket on its own.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/core/save_keys.h"
#include "game/shop/preview/preview_over.h"
#include "game/shop/preview/preview_rocket.h"
#include "shop/shop_scene_fixture.h"

namespace {

struct PreviewScene : screentest::SceneFixture {};

TEST_F(PreviewScene, TheZoneCallsTheBarrageThenTheMenu) {
  ASSERT_TRUE(open("preview"));
  EXPECT_EQ(store().get_int(save_keys::kPreview, 0), 1);
  engine::Object* tank = game.find("PreviewTank");
  ASSERT_NE(tank, nullptr);
  // Moves the tank straight into the zone instead of driving it there; the steps that follow let
  // the zone notice it.
  tank->set_position(engine::Vec2{33, 12});
  game.step_seconds(2);
  EXPECT_TRUE(game.find("Zone")->get_component<PreviewOver>()->m_is_activate);
  // Rockets land for at most 15 s; the tank dies or the timer ends the preview.
  game.step_seconds(15);
  EXPECT_EQ(game.scene().name(), "menu");
}

TEST_F(PreviewScene, ARocketAimedAtItsOwnSpotBlowsUpAtOnce) {
  ASSERT_TRUE(open("preview"));
  engine::Object* rocket = game.runtime().pool().spawn("Prefabs/Preview/PreviewRocket", {5, 5, 0}, 0);
  ASSERT_NE(rocket, nullptr);
  // The target is set before the rocket's first frame. It lies 0.2 units away, close enough to
  // count as reached.
  rocket->get_component<PreviewRocket>()->set_TargetPos({5.2f, 5, 0});
  game.step();
  EXPECT_FALSE(rocket->active_self()) << "back in the pool";
}

}  // namespace

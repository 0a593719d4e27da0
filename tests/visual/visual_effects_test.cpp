// Small visual components: cycling groups, drifting texts, fading leftovers.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/pool/object_pool.h"
#include "game/visual/layer_animation.h"
#include "game/visual/text_hide.h"
#include "support/scenario.h"

namespace {

// Checks a layer animation that shows one group of objects at a time, and a floating text that
// drifts to a target and returns to its pool. gtest builds a new fixture per test, so no objects
// carry over. Tagged objects meant for the cycle are created before animate(), which wakes the
// component and steps a frame. The tests then move the clock and look at which objects are active.
struct Visual : ::testing::Test {
  test::Scenario game;
  engine::Scene& scene() { return game.runtime().scene(); }
  engine::Object* tagged(const char* tag) {
    engine::Object* o = scene().create_object(tag);
    o->set_tag(tag);
    return o;
  }
  LayerAnimation* animate(std::vector<std::vector<std::string>> groups = {}) {
    engine::Object* o = scene().create_object("Anim");
    // The object stays inactive until m_groups is filled, so the component first becomes active
    // with its groups in place.
    o->set_active(false);
    auto* a = o->add_component<LayerAnimation>();
    a->m_groups = std::move(groups);
    o->set_active(true);
    game.step();
    return a;
  }
};

TEST_F(Visual, LayerAnimationCyclesSceneGroupsThenTaggedOnes) {
  engine::Object* own = scene().create_object("own");
  engine::Object* a1 = tagged("anim_1");
  engine::Object* a2 = tagged("anim_2");
  animate({{"own"}});
  auto shown = [&] { return std::string(own->active_self() ? "own " : "") + (a1->active_self() ? "a1 " : "") + (a2->active_self() ? "a2" : ""); };
  EXPECT_EQ(shown(), "own ");
  game.step_seconds(0.5);
  EXPECT_EQ(shown(), "a1 ");
  game.step_seconds(0.5);
  EXPECT_EQ(shown(), "a2");
  game.step_seconds(0.5);
  EXPECT_EQ(shown(), "own ");
}

TEST_F(Visual, LayerAnimationWithOneGroupKeepsItAndWithNoneDoesNothing) {
  animate();  // nothing to cycle: no crash, nothing changes
  engine::Object* only = tagged("anim_2");
  animate();
  // 2 s is four times the 0.5 s step of the cycling test, so a group that was going to be switched
  // off would be off by now.
  game.step_seconds(2);
  EXPECT_TRUE(only->active_self());
}

TEST_F(Visual, AFloatingTextWithALongFrameReachesItsTargetAndGoesBack) {
  engine::Object* t = game.runtime().pool().spawn("Prefabs/Common/TextNormal", engine::Vec2{0, 0}, 0);
  ASSERT_NE(t, nullptr);
  auto* hide = t->get_component<TextHide>();
  ASSERT_NE(hide, nullptr);
  // The target lies 1 unit above the spawn point, and 0.5 s at speed 2 covers exactly that.
  EXPECT_NEAR(hide->m_begin_pos.y, 1, 1e-5);
  game.runtime().tick(500000);  // one frame of 0.5 s at speed 2: there at once
  EXPECT_NEAR(t->position().y, 1, 1e-5);
  EXPECT_FALSE(t->active_self()) << "back in the pool in that frame";
}

}  // namespace

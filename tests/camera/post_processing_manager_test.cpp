/*
 * Checks that a stored number decides at start whether the post-processing effect runs: a missing
 * or positive value leaves it on, zero or a negative one turns it off.
 */
#include <gtest/gtest.h>

#include <optional>

#include "camera/camera_test_support.h"
#include "engine/render/post_processing.h"
#include "engine/store/key_value_store.h"
#include "game/camera/post_processing_manager.h"

namespace {

struct PostProcessingSwitch : camera_test::CameraTest {};

TEST_F(PostProcessingSwitch, StoredSettingSwitchesTheEffectAtStart) {
  struct Case {
    std::optional<int> stored;
    bool on;
  } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {-1, false}};
  for (const Case& c : cases) {
    // Clears the previous case's value, so that the case without one really finds nothing stored.
    engine::global_store().reset_in_memory();
    if (c.stored) engine::global_store().set_int("POST_PROC", *c.stored);
    engine::Object* cam = s.scene().create_object("cam");
    auto* effect = cam->add_component<engine::PostProcessing>();
    auto* manager = cam->add_component<PostProcessingManager>();
    // Already linked when the component is added, before start has run.
    EXPECT_EQ(manager->m_post_processing_behavior.get(), effect);
    s.step();
    EXPECT_EQ(effect->enabled(), c.on) << (c.stored ? *c.stored : 99);
    engine::destroy(cam);
  }
}

TEST_F(PostProcessingSwitch, StoredTextReadsAsOn) {
  // Text under a key that is read as a number must count as missing, not as 0, which would switch
  // the effect off.
  engine::global_store().set_string("POST_PROC", "off");
  engine::Object* cam = s.scene().create_object("cam");
  auto* effect = cam->add_component<engine::PostProcessing>();
  cam->add_component<PostProcessingManager>();
  s.step();
  EXPECT_TRUE(effect->enabled());
}

}  // namespace

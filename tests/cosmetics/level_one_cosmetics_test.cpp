// The shipped player tank in the first level: driving scrolls its tracks, raises the engine's
// pitch and leaves marks from the level's preloaded pool.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "support/scenario.h"

namespace {

TEST(LevelOneCosmetics, DrivingScrollsTracksRaisesThePitchAndLeavesMarks) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("level_1"));
  s.step();
  engine::Object* players = s.find("Level/Player");
  ASSERT_TRUE(players && players->child_count() > 0);
  engine::Object* tank = players->child(0);
  auto* engine_sound = tank->get_component<engine::AudioSource>();
  ASSERT_NE(engine_sound, nullptr);
  EXPECT_TRUE(engine_sound->is_playing());
  EXPECT_FLOAT_EQ(engine_sound->pitch(), 0.5f);
  int idle_before = s.runtime().pool().idle_count("Prefabs/Tank/Trails");
  EXPECT_GE(idle_before, 300);

  s.hold("Vertical", 1);
  s.step_seconds(1);
  EXPECT_GT(engine_sound->pitch(), 1.0f);
  EXPECT_GT(tank->find("left")->get_component<engine::SpriteRenderer>()->texture_offset().y, 0);
  EXPECT_LT(s.runtime().pool().idle_count("Prefabs/Tank/Trails"), idle_before - 10);
}

}  // namespace

// A scene's music goes through the sound manager and carries on across scene loads.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/sound/sound_manager.h"
#include "support/scenario.h"

namespace {

TEST(SceneMusicTest, ShowcasePlaysMenuThroughTheManagerAndKeepsItOnReload) {
  test::Scenario s;
  ASSERT_TRUE(s.load("showcase"));
  // Lets the track move on from 0, so that a restart would show as a smaller time later.
  s.step(30);
  SoundManager& sm = SoundManager::instance(s.runtime());
  ASSERT_NE(sm.GetKeyMusic("menu"), 0);
  // The player belongs to the sound manager, not to the scene, so this pointer can still be used
  // after the reload. A key of 0 would mean an unknown name, which is ruled out first.
  engine::AudioSource* menu = sm.m_musics_map.at(sm.GetKeyMusic("menu"));
  EXPECT_EQ(sm.current, menu);
  ASSERT_TRUE(menu->is_playing());
  double before = menu->time();

  ASSERT_TRUE(s.load("showcase"));
  s.step(1);
  EXPECT_TRUE(menu->is_playing());
  EXPECT_GT(menu->time(), before) << "the same track is not restarted by the next scene";
  int playing = 0;
  for (auto& [key, player] : sm.m_musics_map) playing += player->is_playing();
  EXPECT_EQ(playing, 1);
}

}  // namespace

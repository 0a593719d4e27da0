#pragma once
// A runtime whose sound manager loads three silent tracks (4 s) and two sounds (0.5 s) from
// tests/fixtures/sound, on the null output.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "game/sound/sound_manager.h"
#include "store/store_test_support.h"

namespace sound_test {

struct SoundFixture : ::testing::Test {
  store_test::LogCapture log;  // first, so the loading is captured too
  engine::Runtime rt;
  SoundManager* sm = nullptr;

  void SetUp() override {
    rt.assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/sound"});
    ASSERT_FALSE(engine::audio(rt).has_device()) << "tests play on the null output";
    sm = &SoundManager::instance(rt);
  }

  engine::AudioSource* music(const char* name) { return sm->m_musics_map.at(sm->GetKeyMusic(name)); }
  engine::AudioSource* sound(const char* name) { return sm->m_sounds_map.at(sm->GetKeySound(name)); }
  float gain(engine::AudioSource* player) { return engine::audio(rt).params(player->voice()).gain; }
  int music_playing() {
    int n = 0;
    for (auto& [key, player] : sm->m_musics_map) n += player->is_playing();
    return n;
  }
};

}  // namespace sound_test

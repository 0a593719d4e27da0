#pragma once
// A runtime whose audio plays on the null output, with silent clips of exact lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace audio_test {

inline std::string fixture_root() { return std::string(TREADFIRE_TEST_FIXTURES) + "/audio"; }

struct AudioFixture : ::testing::Test {
  engine::Runtime rt;
  engine::AudioSystem& audio = engine::audio(rt);

  void SetUp() override {
    rt.assets().set_roots({fixture_root()});
    ASSERT_FALSE(audio.has_device()) << "tests play on the null output";
  }

  // Silence at 1000 Hz: the length is exact in frames.
  engine::ClipId clip(double seconds, int channels = 1) {
    std::size_t frames = std::size_t(std::lround(seconds * 1000));
    return audio.add_clip(engine::AudioClip("silence", 1000, channels, std::vector<int16_t>(frames * channels, 0)));
  }

  engine::AudioSource* source(engine::ClipId c, const std::string& name = "player") {
    auto* s = rt.scene().create_object(name)->add_component<engine::AudioSource>();
    s->set_clip(c);
    return s;
  }
};

}  // namespace audio_test

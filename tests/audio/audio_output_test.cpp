// The output under the audio system: switching it while sounds play, and ending with the runtime.
#include <memory>

#include "audio/audio_fixture.h"
#include "engine/audio/null_audio_backend.h"

namespace {

using audio_test::AudioFixture;
using AudioOutput = AudioFixture;

std::unique_ptr<engine::AudioBackend> four_voices() { return std::make_unique<engine::NullAudioBackend>(4); }

// Puts the default output back however the test ends.
struct FactoryGuard {
  explicit FactoryGuard(engine::AudioBackendFactory f) { engine::set_audio_backend_factory(f); }
  ~FactoryGuard() { engine::set_audio_backend_factory(nullptr); }
};

TEST_F(AudioOutput, SwitchingOutputCarriesPlayingSoundsOver) {
  engine::ClipId c = clip(1);
  std::vector<engine::AudioSource*> players;
  for (int i = 0; i < 6; ++i) {
    players.push_back(source(c, "p" + std::to_string(i)));
    players.back()->set_volume(0.5f);
    players.back()->play();
  }
  rt.run_frames(12);
  players[1]->pause();
  {
    FactoryGuard guard(&four_voices);
    rt.run_frames(6);
    EXPECT_EQ(audio.voice_count(), 4);
    EXPECT_NEAR(players[0]->time(), 0.3, 1e-6) << "the position survives the switch";
    EXPECT_TRUE(players[1]->is_paused());
    EXPECT_NEAR(players[1]->time(), 0.2, 1e-6);
    EXPECT_FLOAT_EQ(audio.params(players[2]->voice()).gain, 0.5f);
    EXPECT_FALSE(players[4]->is_playing()) << "voices beyond the smaller pool are dropped";
    EXPECT_FALSE(players[5]->is_playing());
    players[4]->play();  // cuts the oldest one-shot
    EXPECT_TRUE(players[4]->is_playing());
  }
  rt.run_frames(1);
  EXPECT_EQ(audio.voice_count(), engine::NullAudioBackend::kVoices);
  EXPECT_TRUE(players[4]->is_playing());
}

TEST(AudioTeardown, PlayersEndCleanlyWithTheirRuntime) {
  auto rt = std::make_unique<engine::Runtime>();
  engine::AudioSystem& audio = engine::audio(*rt);
  engine::ClipId c = audio.add_clip(engine::AudioClip("c", 1000, 2, std::vector<int16_t>(2000, 0)));
  // Players in the persistent scene (as a sound manager keeps them) and in the active scene.
  engine::Object* manager = rt->persistent_scene().create_object("Manager");
  for (int i = 0; i < 3; ++i) {
    auto* s = rt->persistent_scene().create_object("Music: " + std::to_string(i), manager)->add_component<engine::AudioSource>();
    s->set_clip(c);
    s->set_loop(true);
    s->play();
  }
  auto* shot = rt->scene().create_object("shot")->add_component<engine::AudioSource>();
  shot->set_clip(c);
  shot->play();
  rt->run_frames(3);
  EXPECT_EQ(audio.voices_in_use(), 4);
  rt.reset();  // every player stops through a live audio system or skips it; nothing dangles
  SUCCEED();
}

}  // namespace

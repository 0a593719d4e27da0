// A fixed pool of voices serves any number of players and one-shots.
#include <vector>

#include "audio/audio_fixture.h"
#include "engine/audio/null_audio_backend.h"
#include "store/store_test_support.h"

namespace {

using audio_test::AudioFixture;
using AudioVoices = AudioFixture;
using engine::AudioMixer;
constexpr int kVoices = engine::NullAudioBackend::kVoices;

// One hundred sounds are started in a single frame, more than the pool holds. Which ones survive
// depends purely on the order they were started in, since they share a clip, group, volume and
// pitch.
TEST_F(AudioVoices, ManyOneShotsReuseAFixedPool) {
  engine::ClipId c = clip(0.51);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<engine::VoiceId> ids;
    for (int i = 0; i < 100; ++i) ids.push_back(audio.play_one_shot(c, AudioMixer::kSounds, 1, 1));
    EXPECT_EQ(audio.voice_count(), kVoices);
    EXPECT_EQ(audio.voices_in_use(), kVoices);
    // The newest sounds play; the oldest were cut to make room.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(audio.is_playing(ids[std::size_t(i)]), i >= 100 - kVoices) << i;
    // 31 frames are 0.5167 s, just past the 0.51 s clip, so the whole pool is free again before
    // the next round.
    rt.run_frames(31);
    EXPECT_EQ(audio.voices_in_use(), 0);
    for (auto& id : ids) EXPECT_FALSE(audio.is_playing(id)) << "a stale id never reads another sound";
  }
}

// Creating a player costs no voice; one is taken at play() and given back at the end, so there can
// be far more players than voices.
TEST_F(AudioVoices, PlayersHoldAVoiceOnlyWhilePlaying) {
  engine::ClipId c = clip(0.51);
  std::vector<engine::AudioSource*> players;
  for (int i = 0; i < 100; ++i) players.push_back(source(c, "p" + std::to_string(i)));
  EXPECT_EQ(audio.voices_in_use(), 0);
  // Eight more than the pool can hold, so exactly the first eight players lose their voices. The
  // index must stay below 100, the number of players made above.
  for (int i = 0; i < kVoices + 8; ++i) {
    players[std::size_t(i)]->play();
  }
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(players[std::size_t(i)]->is_playing()) << "cut for a newer sound";
  for (int i = 8; i < kVoices + 8; ++i) EXPECT_TRUE(players[std::size_t(i)]->is_playing());
  rt.run_frames(31);
  EXPECT_EQ(audio.voices_in_use(), 0);
  // Any player can still get a voice after the rush, because the ended sounds returned theirs.
  players[99]->play();
  EXPECT_TRUE(players[99]->is_playing());
}

// With every voice looping there is nothing that may be cut, so a new one-shot is refused and the
// loops go on untouched.
TEST_F(AudioVoices, LoopingSoundsAreNeverCut) {
  store_test::LogCapture log;
  engine::ClipId c = clip(0.51);
  std::vector<engine::AudioSource*> loops;
  for (int i = 0; i < kVoices; ++i) {
    loops.push_back(source(c, "loop" + std::to_string(i)));
    loops.back()->set_loop(true);
    loops.back()->play();
  }
  auto* shot = source(c, "shot");
  shot->play();
  // The second attempt checks that repeated refusals are logged only once.
  shot->play();
  EXPECT_FALSE(shot->is_playing());
  for (auto* l : loops) EXPECT_TRUE(l->is_playing());
  EXPECT_EQ(log.count_containing("voices play looping sounds"), 1u);
  // Stopping a single loop is enough: its voice goes to the next sound, with no frame run in
  // between.
  loops[3]->stop();
  shot->play();
  EXPECT_TRUE(shot->is_playing()) << "a freed voice serves the next sound";
}

}  // namespace

// What reaches the output: gain = volume x group volume x mute, and a sane pitch.
#include <limits>

#include "audio/audio_fixture.h"

namespace {

using audio_test::AudioFixture;
using AudioMixing = AudioFixture;
using engine::AudioMixer;

// Every row starts its own player, changes the group under the running voice, then reads the gain
// back from that voice. The player's volume is limited to 0..1 before the group's share is
// applied: volume 3 in a group at 0.5 must give 0.5, where limiting only the product 1.5 would
// give 1.
TEST_F(AudioMixing, GainIsVolumeTimesGroupVolumeUnlessMuted) {
  struct Case {
    const char* what;
    float volume;
    bool mute;
    const char* group;
    float group_volume;
    bool group_muted;
    float gain;
  };
  const Case cases[] = {
      {"defaults", 1, false, "Sounds", 1, false, 1},
      {"both halved", 0.5f, false, "Sounds", 0.5f, false, 0.25f},
      {"music group", 0.8f, false, "Music", 0.5f, false, 0.4f},
      {"player muted", 0.8f, true, "Music", 1, false, 0},
      {"group muted", 0.8f, false, "Music", 1, true, 0},
      {"group volume 0", 1, false, "Sounds", 0, false, 0},
      {"volume above 1 is 1", 3, false, "Sounds", 0.5f, false, 0.5f},
      {"negative volume is 0", -1, false, "Sounds", 1, false, 0},
      {"unknown group plays as Sounds", 0.5f, false, "Voices", 0.5f, false, 0.25f},
  };
  engine::ClipId c = clip(1);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Group settings outlast a row, so every group goes back to full volume and unmuted first. The
    // new voice then starts at the full group level, and the changes made after play() have
    // something to alter.
    for (int g = 0; g < audio.mixer().count(); ++g) {
      audio.set_group_volume(g, 1);
      audio.set_group_muted(g, false);
    }
    auto* s = source(c);
    s->set_loop(true);
    s->set_group(k.group);
    s->set_volume(k.volume);
    s->set_mute(k.mute);
    s->play();
    // An unknown name has a negative index here. The row for "Voices" therefore adjusts Sounds,
    // the group the player falls back to, and expects 0.5 x 0.5 = 0.25.
    int g = audio.group(k.group) < 0 ? AudioMixer::kSounds : audio.group(k.group);
    // Changed while playing: the output follows at once.
    audio.set_group_volume(g, k.group_volume);
    audio.set_group_muted(g, k.group_muted);
    EXPECT_FLOAT_EQ(audio.params(s->voice()).gain, k.gain);
    // The player object stays in the scene for the rest of the test, and its clip loops, so
    // without this stop each row would leave one more voice occupied.
    s->stop();
  }
}

TEST_F(AudioMixing, MuteKeepsVolumesAndOtherGroupsAlone) {
  engine::ClipId c = clip(1);
  auto* music = source(c, "music");
  music->set_group("Music");
  music->set_volume(0.6f);
  music->set_loop(true);
  auto* shot = source(c, "shot");
  shot->set_volume(0.5f);
  shot->set_loop(true);
  music->play();
  shot->play();
  audio.set_group_volume(AudioMixer::kMusic, 0.5f);
  // The mute comes on top of the group's volume and does not replace it: after unmuting, the music
  // returns at 0.6 x 0.5 = 0.3 with no volume set again.
  audio.set_group_muted(AudioMixer::kMusic, true);
  EXPECT_FLOAT_EQ(audio.params(music->voice()).gain, 0);
  EXPECT_FLOAT_EQ(audio.params(shot->voice()).gain, 0.5f);
  audio.set_group_muted(AudioMixer::kMusic, false);
  EXPECT_FLOAT_EQ(audio.params(music->voice()).gain, 0.3f);
  music->set_mute(true);
  music->set_volume(0.2f);  // a fade step while muted
  EXPECT_FLOAT_EQ(audio.params(music->voice()).gain, 0);
  music->set_mute(false);
  // The volume given while muted was stored, not dropped, so unmuting yields 0.2 x 0.5 = 0.1 and
  // not the earlier 0.3.
  EXPECT_FLOAT_EQ(audio.params(music->voice()).gain, 0.1f);
  // This player never chose a group, so it plays in the default one, and nothing done to Music may
  // alter its gain.
  EXPECT_FLOAT_EQ(audio.params(shot->voice()).gain, 0.5f);
}

TEST_F(AudioMixing, PitchReachesTheOutputWithinItsRange) {
  struct Case {
    float asked;
    float sent;
  };
  // One looping voice serves all the cases, so each pitch has to reach a sound that is already
  // playing.
  engine::ClipId c = clip(1);
  auto* s = source(c);
  s->set_loop(true);
  s->play();
  // 1.3 and 0.5 lie inside the range and pass unchanged. 0 and -2 are both raised to the lower
  // limit, and 100 is brought down to the upper one.
  for (const Case& k : {Case{1.3f, 1.3f}, Case{0.5f, 0.5f}, Case{0, engine::kMinPitch}, Case{-2, engine::kMinPitch},
                        Case{100, engine::kMaxPitch}}) {
    SCOPED_TRACE(k.asked);
    s->set_pitch(k.asked);
    EXPECT_FLOAT_EQ(audio.params(s->voice()).pitch, k.sent);
  }
  // A known pitch goes in first, to show that a refused NaN leaves both the player's setting and
  // its voice as they were. NaN compares false with every limit, so a plain range check can let it
  // through.
  s->set_pitch(0.7f);
  s->set_pitch(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(s->pitch(), 0.7f) << "NaN is refused";
  EXPECT_FLOAT_EQ(audio.params(s->voice()).pitch, 0.7f);
  // Settings given before play() are what the voice starts with.
  auto* shot = source(c, "shot");
  shot->set_pitch(0.75f);
  shot->set_volume(0.5f);
  shot->play();
  EXPECT_FLOAT_EQ(audio.params(shot->voice()).pitch, 0.75f);
  EXPECT_FLOAT_EQ(audio.params(shot->voice()).gain, 0.5f);
  EXPECT_FALSE(audio.params(shot->voice()).loop);
}

// The mixer is called directly here, without a runtime or a player. It has no earlier value to
// fall back on in the voice settings, so a NaN pitch becomes the neutral 1, whereas a player keeps
// its last good pitch. A NaN volume turns into silence.
TEST(AudioMixerRules, NanSettingsBecomeHarmless) {
  AudioMixer mixer;
  mixer.set_volume(AudioMixer::kSounds, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(mixer.volume(AudioMixer::kSounds), 0.0f);
  engine::VoiceSettings s;
  s.volume = std::numeric_limits<float>::quiet_NaN();
  s.pitch = std::numeric_limits<float>::quiet_NaN();
  s.group = 7;  // no such group: silent rather than undefined
  engine::VoiceParams p = mixer.params(s);
  EXPECT_EQ(p.gain, 0.0f);
  EXPECT_EQ(p.pitch, 1.0f);
}

}  // namespace

// The sound manager: clips by name, one player each, and the music cross-fade.
#include <cmath>
#include <filesystem>

#include "engine/core/object.h"
#include "sound/sound_fixture.h"

namespace {

using SoundManagerTest = sound_test::SoundFixture;

// Keys count from 1, which leaves 0 to mean not found. The order is by character code, so the
// capitals in Monolith and Success_1 come before the small m of menu.
TEST_F(SoundManagerTest, LoadsMusicThenSoundsWithKeysInFolderOrder) {
  EXPECT_EQ(&SoundManager::instance(rt), sm) << "one instance per runtime";
  EXPECT_EQ(sm->GetKeyMusic("Monolith"), 1);
  EXPECT_EQ(sm->GetKeyMusic("Success_1"), 2);
  EXPECT_EQ(sm->GetKeyMusic("menu"), 3);
  EXPECT_EQ(sm->GetKeySound("butt"), 1);
  EXPECT_EQ(sm->GetKeySound("expl"), 2);
  EXPECT_EQ(sm->GetKeySound("menu"), 0) << "music and sounds are looked up apart";
  EXPECT_EQ(sm->GetKeyMusic("nope"), 0);

  engine::AudioSource* menu = music("menu");
  EXPECT_EQ(menu->object().name(), "Music: menu");
  EXPECT_EQ(menu->object().parent(), &sm->object());
  EXPECT_TRUE(menu->loop());
  EXPECT_EQ(menu->group(), "Music");
  engine::AudioSource* expl = sound("expl");
  EXPECT_EQ(expl->object().name(), "Sound: expl");
  EXPECT_FALSE(expl->loop());
  EXPECT_EQ(expl->group(), "Sounds");
  EXPECT_EQ(engine::audio(rt).voices_in_use(), 0) << "nothing starts by itself";

  // Neither track is playing yet: current and last simply hold the final two of the three tracks
  // loaded.
  EXPECT_EQ(sm->current, menu) << "loading walks current through the tracks";
  EXPECT_EQ(sm->last, music("Success_1"));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(SoundManagerTest, PlaySoundRestartsAClipThatStillSounds) {
  sm->PlaySound("expl");
  // 12 frames of 1/60 s are 0.2 s, well inside the 0.5 s clip, so it is still sounding when it is
  // asked for again.
  rt.run_frames(12);
  engine::AudioSource* expl = sound("expl");
  ASSERT_TRUE(expl->is_playing());
  EXPECT_NEAR(expl->time(), 0.2, 1e-3);

  sm->PlaySound(sm->GetKeySound("expl"), 0.75f);
  EXPECT_NEAR(expl->time(), 0.0, 1e-9) << "restarted, not layered";
  EXPECT_FLOAT_EQ(engine::audio(rt).params(expl->voice()).pitch, 0.75f);
  EXPECT_EQ(engine::audio(rt).voices_in_use(), 1);
}

TEST_F(SoundManagerTest, NothingPlaysWhileSoundVolumeIsAtMostOnePercent) {
  struct Case {
    float volume;
    bool plays;
  };
  // 0.01 is still silent and 0.02 plays, so the limit itself belongs to the silent side.
  for (Case c : {Case{0, false}, Case{0.01f, false}, Case{0.02f, true}, Case{1, true}}) {
    sm->SoundVolume(c.volume);
    EXPECT_FLOAT_EQ(sound("butt")->volume(), c.volume);
    sm->PlaySound("butt");
    EXPECT_EQ(sound("butt")->is_playing(), c.plays) << "volume " << c.volume;
    sound("butt")->stop();
  }
  // The volume is 1 after the last case. Six frames take the clip to 0.1 s; the request at volume
  // 0 must leave it there, where a restart would put it back to 0.
  sm->PlaySound("butt");
  rt.run_frames(6);
  sm->SoundVolume(0);
  sm->PlaySound("butt");
  EXPECT_GT(sound("butt")->time(), 0.05) << "a silenced request does not even restart";
}

TEST_F(SoundManagerTest, UnknownOrEmptyNamesAreLoggedOnceAndSkipped) {
  engine::AudioSource* before = sm->current;
  // Three rounds of five bad requests make 15 calls but only five log lines, one for each
  // different name or key.
  for (int i = 0; i < 3; ++i) {
    sm->PlaySound("nope");
    sm->PlaySound("");
    sm->PlaySound(99, 1);
    sm->PlayMusic("nope", true);
    sm->PlayMusic(0, true);
  }
  EXPECT_EQ(log.count_containing("no sound named 'nope'"), 1u);
  EXPECT_EQ(log.count_containing("no sound named ''"), 1u);
  EXPECT_EQ(log.count_containing("no sound with key 99"), 1u);
  EXPECT_EQ(log.count_containing("no music named 'nope'"), 1u);
  EXPECT_EQ(log.count_containing("no music with key 0"), 1u);
  EXPECT_EQ(log.lines.size(), 5u);
  EXPECT_EQ(engine::audio(rt).voices_in_use(), 0);
  EXPECT_EQ(sm->current, before);
}

TEST_F(SoundManagerTest, CrossFadeMovesByTheFractionOfTheRemainingDistance) {
  sm->PlayMusic("menu", true);
  engine::AudioSource* menu = music("menu");
  EXPECT_FLOAT_EQ(menu->volume(), 1) << "nothing to fade from: audible at once";
  EXPECT_EQ(sm->last, nullptr);
  // Half a second of play, so that asking for the same track again would show as a jump back to 0.
  rt.run_frames(30);

  sm->PlayMusic("menu", true);
  EXPECT_NEAR(menu->time(), 0.5, 1e-3) << "the playing track is not restarted";
  EXPECT_EQ(sm->last, nullptr);

  sm->PlayMusic("Monolith", true);
  engine::AudioSource* monolith = music("Monolith");
  EXPECT_EQ(sm->last, menu);
  EXPECT_EQ(sm->current, monolith);
  EXPECT_FLOAT_EQ(monolith->volume(), 0);

  // At 60 frames a second each frame covers 0.05 of the distance left. The old track goes 1, 0.95,
  // 0.9025, while the new one rises 0, 0.05, 0.0975.
  const float f = 3.0f / 60.0f;  // fadeSpeed x frame time
  float out = 1, in = 0;
  for (int frame = 0; frame < 3; ++frame) {
    rt.run_frames(1);
    out += (0 - out) * f;
    in += (1 - in) * f;
    EXPECT_NEAR(menu->volume(), out, 1e-5) << "frame " << frame;
    EXPECT_NEAR(monolith->volume(), in, 1e-5) << "frame " << frame;
  }

  // 0.95^58 is still above 0.05, 0.95^59 below.
  rt.run_frames(58 - 3);
  EXPECT_TRUE(menu->is_playing());
  rt.run_frames(1);
  // The 59th frame takes the old track to about 0.0485. Below 0.05 it is stopped and set to 0,
  // since steps by a fraction would never quite reach silence.
  EXPECT_FALSE(menu->is_playing());
  EXPECT_FLOAT_EQ(menu->volume(), 0);
  EXPECT_EQ(sm->last, nullptr);
  float reached = monolith->volume();
  // The fade-in ends together with the fade-out, so the new track stays at about 0.95 instead of
  // reaching 1.
  EXPECT_NEAR(reached, 1 - std::pow(0.95, 59), 1e-3);
  rt.run_frames(30);
  EXPECT_FLOAT_EQ(monolith->volume(), reached) << "after the fade the new track keeps its level";
  EXPECT_EQ(music_playing(), 1);
}

TEST_F(SoundManagerTest, CrossFadeRunsOnRealTimeWhilePaused) {
  sm->PlayMusic("menu", true);
  sm->PlayMusic("Monolith", true);
  rt.time().set_time_scale(0);
  // One frame more than the 59 a full fade needs. With the time scale at 0, a fade on game time
  // would not move at all.
  rt.run_frames(60);
  EXPECT_EQ(sm->last, nullptr);
  EXPECT_EQ(music_playing(), 1);
}

TEST_F(SoundManagerTest, ASwitchDuringAFadeStopsTheTrackFadingOut) {
  sm->PlayMusic("menu", true);
  sm->PlayMusic("Monolith", true);
  rt.run_frames(10);
  ASSERT_EQ(sm->last, music("menu"));

  sm->PlayMusic("Success_1", false);
  // There is room for one track fading out. Monolith takes that place, so menu has to stop at
  // once, though its own fade is unfinished.
  EXPECT_FALSE(music("menu")->is_playing()) << "two tracks never play on together";
  EXPECT_EQ(sm->last, music("Monolith"));
  EXPECT_EQ(sm->current, music("Success_1"));
  EXPECT_FALSE(music("Success_1")->loop());
  EXPECT_EQ(music_playing(), 2);

  // Two seconds: longer than the 59 frames of a fade from full volume, shorter than the 4 s of a
  // track that does not loop.
  rt.run_frames(120);
  EXPECT_EQ(music_playing(), 1);
  EXPECT_TRUE(music("Success_1")->is_playing());
}

TEST_F(SoundManagerTest, MusicMuteAndVolumeReachTheCurrentTrack) {
  sm->PlayMusic("menu", true);
  engine::AudioSource* menu = music("menu");
  sm->MuteMusic(true);
  EXPECT_TRUE(sm->muteMusic);
  // The gain that reaches the audio system is checked here, because muting must silence the track
  // without changing its volume.
  EXPECT_FLOAT_EQ(gain(menu), 0);
  sm->MuteMusic(false);
  EXPECT_FLOAT_EQ(gain(menu), 1);

  sm->MusicVolume(0.25f);
  EXPECT_FLOAT_EQ(sm->musicVolume, 0.25f);
  EXPECT_FLOAT_EQ(gain(menu), 0.25f);
  EXPECT_FLOAT_EQ(music("Monolith")->volume(), 0.25f) << "every music player";

  sm->MuteMusic(true);
  sm->PlayMusic("Monolith", true);
  rt.run_frames(1);
  // Unmuted, the first frame of the fade would already give 0.25 x 0.05 = 0.0125.
  EXPECT_FLOAT_EQ(gain(music("Monolith")), 0) << "a track started while muted stays muted";
  sm->MuteMusic(false);
  rt.run_frames(120);
  // The old track drops below 0.05 after 32 frames (0.25 x 0.95^32); the new one keeps its level.
  EXPECT_NEAR(music("Monolith")->volume(), 0.25 * (1 - std::pow(0.95, 32)), 1e-3) << "fades in toward musicVolume";

  // A value that is not a number is logged and refused, and the volume set before stays in force.
  sm->MusicVolume(NAN);
  EXPECT_FLOAT_EQ(sm->musicVolume, 0.25f);
  EXPECT_EQ(log.count_containing("music volume must be a number"), 1u);

  sm->MuteSound(true);
  sm->PlaySound("expl");
  // Muting differs from a volume near zero: the sound does start and takes a voice, but at gain 0.
  EXPECT_TRUE(sound("expl")->is_playing());
  EXPECT_FLOAT_EQ(gain(sound("expl")), 0);
}

}  // namespace

namespace {

// A page downloads most music after its first picture: the tracks that arrive later join the
// loaded ones, keep their settings, and the one asked for before it came starts.
TEST(SoundManagerLateClips, TracksThatArriveLaterJoinAndTheOneAskedForStarts) {
  namespace fs = std::filesystem;
  store_test::LogCapture log;
  // Declared before the runtime, so it is destroyed after it and the files stay in place as long
  // as the runtime may use them.
  store_test::TempDir dir;
  const fs::path fixture = fs::path(TREADFIRE_TEST_FIXTURES) / "sound";
  // Works on a copy, since the test removes a track and the shared fixture must stay whole.
  fs::copy(fixture, dir.path(), fs::copy_options::recursive);
  const fs::path late = dir.path() / "GameSounds/Music/Monolith.wav";
  fs::remove(late);

  engine::Runtime rt;
  rt.assets().set_roots({dir.path().string()});
  SoundManager& sm = SoundManager::instance(rt);
  ASSERT_EQ(sm.GetKeyMusic("Monolith"), 0);
  sm.PlayMusic("menu", true);
  engine::AudioSource* menu = sm.m_musics_map.at(sm.GetKeyMusic("menu"));
  // Set while Monolith has no player yet, so its player can only get the mute when it is made
  // later.
  sm.MuteMusic(true);
  // The request is kept together with its loop setting, which shows below when the track arrives
  // and starts without looping.
  sm.PlayMusic("Monolith", false);  // not there yet: menu plays on
  EXPECT_TRUE(menu->is_playing());

  sm.LoadNewClips();  // nothing new yet
  EXPECT_EQ(sm.m_musics_map.size(), 2u);
  fs::copy_file(fixture / "GameSounds/Music/Monolith.wav", late);
  sm.LoadNewClips();

  // In folder order Monolith would come first and shift the others; it gets the next free key
  // instead, so keys handed out earlier stay valid.
  ASSERT_EQ(sm.GetKeyMusic("Monolith"), 3) << "after the tracks loaded first";
  EXPECT_EQ(sm.GetKeyMusic("menu"), 2) << "the loaded ones keep their keys";
  engine::AudioSource* monolith = sm.m_musics_map.at(3);
  EXPECT_TRUE(monolith->is_playing()) << "asked for before it arrived";
  EXPECT_FALSE(monolith->loop());
  EXPECT_TRUE(monolith->mute()) << "made with the settings of now";
  EXPECT_EQ(sm.last, menu) << "menu fades out";
  EXPECT_EQ(sm.m_sounds_map.size(), 2u) << "sounds are not loaded twice";

  sm.PlayMusic("menu", true);
  // Stopped by hand, so that it would play again only if the load below still followed the old
  // request.
  monolith->stop();
  sm.LoadNewClips();
  EXPECT_FALSE(monolith->is_playing()) << "a track asked for since wins";
}

}  // namespace

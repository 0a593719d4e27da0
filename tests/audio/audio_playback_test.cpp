// Play positions on the null output: they move with real time, scaled by pitch.
#include "audio/audio_fixture.h"

namespace {

using audio_test::AudioFixture;
using AudioPlayback = AudioFixture;

// 0.51 s keeps every end away from a frame boundary (frames are 1/60 s).
constexpr double kLength = 0.51;

// Each case checks both sides of the end: still playing one frame before it, finished one frame
// later. At pitch 2 the clip needs 0.51 / 2 x 60 = 15.3 frames, so it plays after 15 and is over
// after 16.
TEST_F(AudioPlayback, OneShotEndsAfterItsLengthOverPitch) {
  struct Case {
    float pitch;
    int frames_to_end;  // ceil(kLength / pitch * 60)
  };
  for (const Case& c : {Case{1.0f, 31}, Case{2.0f, 16}, Case{0.5f, 62}}) {
    SCOPED_TRACE(c.pitch);
    auto* s = source(clip(kLength));
    s->set_pitch(c.pitch);
    s->play();
    rt.run_frames(c.frames_to_end - 1);
    EXPECT_TRUE(s->is_playing());
    EXPECT_NEAR(s->time(), (c.frames_to_end - 1) / 60.0 * c.pitch, 1e-6);
    rt.run_frames(1);
    EXPECT_FALSE(s->is_playing());
    // Once the sound has ended the position reads 0, not the clip's length, so code that needs to
    // know whether a sound finished has to ask is_playing().
    EXPECT_EQ(s->time(), 0.0);
    EXPECT_EQ(audio.voices_in_use(), 0) << "an ended one-shot gives its voice back";
  }
}

// The new pitch applies only to time still to come; the 0.25 s already played is not rescaled. One
// more frame at pitch 2 would reach 0.5167 s, beyond the 0.51 s clip, so the sound ends there.
TEST_F(AudioPlayback, PitchChangedMidwayCountsFromThen) {
  auto* s = source(clip(kLength));
  s->play();
  rt.run_frames(15);  // 0.25 s at pitch 1
  s->set_pitch(2);
  rt.run_frames(7);  // + 7/60 s x 2 = 0.4833 s
  EXPECT_TRUE(s->is_playing());
  EXPECT_NEAR(s->time(), 0.25 + 14 / 60.0, 1e-6);
  rt.run_frames(1);
  EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioPlayback, LoopingClipNeverEndsAndWraps) {
  auto* s = source(clip(kLength));
  s->set_loop(true);
  s->play();
  for (int i = 0; i < 12; ++i) {
    // 17 frames are about 0.283 s, which does not divide the clip evenly, so the checks fall at
    // different points of the round.
    rt.run_frames(17);
    ASSERT_TRUE(s->is_playing()) << "after " << (i + 1) * 17 << " frames";
    EXPECT_GE(s->time(), 0.0);
    EXPECT_LT(s->time(), kLength);
  }
  // 204 frames are 3.4 s, which is six full rounds (3.06 s) and 0.34 s into the seventh.
  EXPECT_NEAR(s->time(), std::fmod(204 / 60.0, kLength), 1e-6);
  s->set_loop(false);  // finishes the current round
  // 31 frames cover a whole clip at pitch 1, so the current round ends within them wherever it
  // stood.
  rt.run_frames(31);
  EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioPlayback, PlaysOnWhileGameTimeIsStoppedUntilPausedExplicitly) {
  rt.time().set_time_scale(0);
  auto* s = source(clip(kLength));
  s->play();
  rt.run_frames(10);
  EXPECT_NEAR(s->time(), 10 / 60.0, 1e-6) << "sounds follow real time";
  s->pause();
  // The 100 paused frames are far longer than the clip, so a pause that let the position run on
  // would show up here.
  rt.run_frames(100);
  EXPECT_FALSE(s->is_playing());
  EXPECT_TRUE(s->is_paused());
  EXPECT_NEAR(s->time(), 10 / 60.0, 1e-6);
  s->resume();
  // 10 frames before the pause and 20 after make 0.5 s, still inside the clip; the 31st played
  // frame ends it.
  rt.run_frames(20);
  EXPECT_TRUE(s->is_playing());
  rt.run_frames(1);
  EXPECT_FALSE(s->is_playing());
  EXPECT_FALSE(s->is_paused());
}

TEST_F(AudioPlayback, PlayAgainRestartsOnTheSameVoice) {
  auto* s = source(clip(kLength));
  s->play();
  rt.run_frames(20);
  engine::VoiceId first = s->voice();
  s->play();
  EXPECT_EQ(s->voice().index, first.index);
  EXPECT_EQ(s->time(), 0.0);
  EXPECT_EQ(audio.voices_in_use(), 1);
  // Counted from the first play() this would be frame 50, well past the end at 31, so a player
  // still running proves that the count began again.
  rt.run_frames(30);
  EXPECT_TRUE(s->is_playing()) << "the restart plays the whole clip again";
  rt.run_frames(1);
  EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioPlayback, SeekingMovesThePositionAndPastTheEndFinishes) {
  auto* s = source(clip(kLength));
  s->play();
  s->set_time(0.4);
  rt.run_frames(6);
  EXPECT_NEAR(s->time(), 0.5, 1e-6);
  // Seeking a one-shot past its end finishes it within the call; no frame has to run first.
  s->set_time(5);
  EXPECT_FALSE(s->is_playing());
  s->set_loop(true);
  s->play();
  s->set_time(5);
  EXPECT_TRUE(s->is_playing()) << "a looping clip seeked past its end starts its round again";
  EXPECT_EQ(s->time(), 0.0);
}

TEST_F(AudioPlayback, EmptyClipEndsAtOnce) {
  auto* s = source(clip(0));
  s->play();
  // No frame has run yet: a clip without samples is over by the time play() returns, and it holds
  // no voice.
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(audio.voices_in_use(), 0);
}

}  // namespace

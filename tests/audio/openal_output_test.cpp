// The real output, on OpenAL Soft's null device (it mixes in real time without hardware).
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "audio/audio_fixture.h"
#include "engine/platform/openal/openal_device.h"

namespace {

engine::AudioClip tone(double seconds, int channels) {
  const int rate = 22050;
  std::vector<int16_t> samples(std::size_t(seconds * rate) * std::size_t(channels));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(6000 * std::sin(double(i / std::size_t(channels)) * 2 * M_PI * 440 / rate));
  return engine::AudioClip("tone", rate, channels, std::move(samples));
}

// Closes the device after the runtime that played through it has ended.
struct DeviceCloser {
  ~DeviceCloser() { engine::close_audio_device(); }
};

TEST(OpenAlOutput, PlaysThroughTheDeviceOnceOpened) {
  DeviceCloser closer;
  engine::Runtime rt;
  engine::AudioSystem& audio = engine::audio(rt);
  engine::ClipId loop_clip = audio.add_clip(tone(0.1, 2));
  engine::ClipId shot_clip = audio.add_clip(tone(0.1, 1));
  auto* music = rt.scene().create_object("music")->add_component<engine::AudioSource>();
  music->set_clip(loop_clip);
  music->set_group("Music");
  music->set_loop(true);
  music->play();
  ASSERT_FALSE(audio.has_device());

  setenv("ALSOFT_DRIVERS", "null", 1);
  if (!engine::open_audio_device()) GTEST_SKIP() << "OpenAL Soft could not open its null device here";
  rt.run_frames(1);
  ASSERT_TRUE(audio.has_device()) << "a running audio system moves to the device";
  EXPECT_TRUE(music->is_playing()) << "and takes its playing sounds along";

  audio.set_group_volume(engine::AudioMixer::kSounds, 0.8f);
  auto* shot = rt.scene().create_object("shot")->add_component<engine::AudioSource>();
  shot->set_clip(shot_clip);
  shot->set_volume(0.5f);
  shot->set_pitch(2);
  shot->play();
  ASSERT_TRUE(shot->is_playing());
  engine::VoiceParams p = audio.params(shot->voice());  // read back from the OpenAL source
  EXPECT_FLOAT_EQ(p.gain, 0.4f);
  EXPECT_FLOAT_EQ(p.pitch, 2.0f);
  EXPECT_FALSE(p.loop);

  // 0.05 s of sound at pitch 2; the device's own clock ends it.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (shot->is_playing() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rt.run_frames(1);
  }
  EXPECT_FALSE(shot->is_playing());
  rt.run_frames(1);
  EXPECT_TRUE(music->is_playing()) << "a looping clip outlasts its length";
  EXPECT_EQ(audio.voices_in_use(), 1) << "the ended one-shot's voice is free again";

  music->pause();
  EXPECT_TRUE(music->is_paused());
  music->resume();
  EXPECT_TRUE(music->is_playing());
  music->stop();
  EXPECT_EQ(audio.voices_in_use(), 0);
}

// Runs frames in real time until done() or the time is up.
template <class Done>
void run_until(engine::Runtime& rt, double seconds, Done done) {
  auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rt.run_frames(1);
  }
}

// theme.ogg is 0.5 s; the output queues 1 s of it, so a second and a half of looping goes
// round the file and refills the queue more than once.
TEST(OpenAlOutput, StreamsOggMusicRoundItsLoopAndEndsAOneShot) {
  DeviceCloser closer;
  setenv("ALSOFT_DRIVERS", "null", 1);
  if (!engine::open_audio_device()) GTEST_SKIP() << "OpenAL Soft could not open its null device here";
  engine::Runtime rt;
  rt.assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/ogg"});
  engine::AudioSystem& audio = engine::audio(rt);
  ASSERT_TRUE(audio.has_device());
  auto* music = rt.scene().create_object("music")->add_component<engine::AudioSource>();
  ASSERT_TRUE(music->set_clip("GameSounds/Music/theme"));
  music->set_loop(true);
  music->play();
  ASSERT_TRUE(music->is_playing());
  EXPECT_TRUE(audio.params(music->voice()).loop);

  music->set_time(0.3);
  EXPECT_NEAR(music->time(), 0.3, 0.02) << "a seek restarts the stream there";
  double last = music->time();
  int wraps = 0;
  run_until(rt, 1.5, [&] {
    double now = music->time();
    if (now + 0.1 < last) ++wraps;
    last = now;
    return false;
  });
  EXPECT_TRUE(music->is_playing()) << "the queue was refilled before it ran out";
  EXPECT_GE(wraps, 2) << "the position goes round the 0.5 s file";
  EXPECT_LT(music->time(), 0.5);

  music->set_loop(false);
  music->set_pitch(2);
  run_until(rt, 3, [&] { return !music->is_playing(); });
  EXPECT_FALSE(music->is_playing()) << "a stream that does not loop ends";
  EXPECT_EQ(audio.voices_in_use(), 0);
}

}  // namespace

// The clips the build makes from assets_src/sounds: every one loads, sits at its level, loops
// cleanly where it loops, and every name the game plays is among them.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/ogg_vorbis.h"
#include "tools/synth/levels.h"
#include "synth/synth_test_support.h"
#include "tools/synth/wav_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSources = TREADFIRE_SOUND_SOURCES;
const fs::path kClips = TREADFIRE_SOUND_CLIPS;
const fs::path kRenders = TREADFIRE_SOUND_RENDERS;  // the music as rendered, before compression

std::set<std::string> clip_names(const fs::path& folder, const char* extension) {
  std::set<std::string> names;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == extension) names.insert(entry.path().stem().string());
  return names;
}

struct Checked {
  synth::Audio audio;
  synth::Levels levels;
  bool loop = false;
};

// Reads the description (it must be valid) and the clip built from it.
bool load(const fs::path& description, const fs::path& clip, Checked& out) {
  synth::Description d = synth::read_description_file(description, kSources / "instruments");
  out.loop = std::visit([](auto& x) { return x.loop; }, d);
  std::string error;
  if (!synth::read_wav(clip, out.audio, error)) {
    ADD_FAILURE() << error << " (is the build's treadfire_assets target up to date?)";
    return false;
  }
  out.levels = synth::measure_levels(out.audio);
  return true;
}

TEST(ShippedSounds, EffectsAreShortLoudAndUnclipped) {
  int count = 0;
  for (auto& entry : fs::directory_iterator(kSources / "effects")) {
    const std::string name = entry.path().stem().string();
    Checked c;
    if (!load(entry.path(), kClips / "Sounds" / (name + ".wav"), c)) continue;
    ++count;
    EXPECT_EQ(c.audio.channels, 1) << name;
    EXPECT_EQ(c.audio.rate, 44100) << name;
    EXPECT_LE(c.audio.seconds(), 5.0) << name;
    EXPECT_LT(c.levels.peak_db, -0.5) << name;
    EXPECT_GT(c.levels.loudest_db, -20.0) << name << " is too quiet beside the music";
    if (c.loop) {
      EXPECT_LT(synth_test::seam_ratio(c.audio), 2.0) << name << " clicks at its seam";
    }
  }
  EXPECT_GT(count, 0);
}

TEST(ShippedSounds, MusicSitsAtItsLoudnessAndLoopsCleanly) {
  int count = 0;
  for (auto& entry : fs::directory_iterator(kSources / "music")) {
    const std::string name = entry.path().stem().string();
    Checked c;
    if (!load(entry.path(), kRenders / "Music" / (name + ".wav"), c)) continue;
    ++count;
    // The shipped track is the Ogg made from it: same format, and exactly as long, or a loop
    // would come round early or late.
    std::string error;
    auto shipped = engine::probe_ogg((kClips / "Music" / (name + ".ogg")).string(), name, error);
    if (!shipped) {
      ADD_FAILURE() << error;
    } else {
      EXPECT_EQ(shipped->sample_rate(), c.audio.rate) << name;
      EXPECT_EQ(shipped->channels(), c.audio.channels) << name;
      EXPECT_EQ(shipped->frames(), c.audio.frames()) << name;
    }
    EXPECT_LT(c.levels.peak_db, -0.5) << name;
    EXPECT_NEAR(c.levels.rms_db, -14.0, 2.0) << name;
    if (c.loop) {
      EXPECT_GE(c.audio.seconds(), 30.0) << name;
      EXPECT_LE(c.audio.seconds(), 60.0) << name;
      EXPECT_LT(synth_test::seam_ratio(c.audio), 2.0) << name << " clicks at its seam";
    } else {
      EXPECT_LE(c.audio.seconds(), 12.0) << name << " is a jingle";
    }
  }
  EXPECT_GT(count, 0);
}

TEST(ShippedSounds, EveryClipTheGameNamesIsBuilt) {
  // Names in the code and the default settings of components, and the levels' music.
  const std::set<std::string> sounds = clip_names(kClips / "Sounds", ".wav");
  for (const char* name : {"expl", "Expl1", "Expl7", "shot_1", "Shot_7", "bonus", "money_2", "gong", "butt",
                           "TankEngine"})
    EXPECT_TRUE(sounds.count(name)) << "missing sound " << name;
  const std::set<std::string> music = clip_names(kClips / "Music", ".ogg");
  for (const char* name : {"menu", "Monolith", "Success_1", "Success_2", "Fail_1", "World1_Calm", "World1_Battle",
                           "Boss_1", "World2_Snow", "World2_Industry", "World2_Furnace", "Boss_2"})
    EXPECT_TRUE(music.count(name)) << "missing music " << name;
}

}  // namespace

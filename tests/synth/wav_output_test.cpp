// The files the game loads: header fields, exact lengths, and the same bytes on every render.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "store/store_test_support.h"
#include "synth/synth_test_support.h"
#include "tools/synth/wav_file.h"

namespace {

using synth_test::render_fixture;

// Copies the bytes out instead of casting the pointer, since the offset need not be aligned. The
// value comes in the machine's own byte order, so the checks rely on a little-endian host, like
// the file format. The caller keeps at + 4 within the string.
uint32_t u32(const std::string& b, size_t at) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
uint16_t u16(const std::string& b, size_t at) {
  uint16_t v;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

struct LengthCase {
  const char* fixture;
  int rate;
  int channels;
  size_t frames;
};

class WavOutput : public ::testing::TestWithParam<LengthCase> {};

TEST_P(WavOutput, HeaderDescribesTheSamplesAndLengthIsExact) {
  const LengthCase& c = GetParam();
  store_test::TempDir temp;
  synth::Audio audio = render_fixture(c.fixture);
  std::string error;
  ASSERT_TRUE(synth::write_wav(temp.path() / "clip.wav", audio, error)) << error;
  std::ifstream in(temp.path() / "clip.wav", std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // Two bytes a sample: quarter_second.json gives 11025 * 1 * 2 = 22050 bytes, so its file is
  // 22094 long.
  const uint32_t data_bytes = static_cast<uint32_t>(c.frames * c.channels * 2);
  // Stops the test on a wrong size, because the reads below go to fixed offsets without a bounds
  // check.
  ASSERT_EQ(b.size(), 44u + data_bytes);
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  // RIFF counts what follows this field, which is the whole file less its first 8 bytes.
  EXPECT_EQ(u32(b, 4), 36u + data_bytes);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(b, 16), 16u);
  EXPECT_EQ(u16(b, 20), 1u);  // PCM
  EXPECT_EQ(u16(b, 22), c.channels);
  EXPECT_EQ(u32(b, 24), uint32_t(c.rate));
  EXPECT_EQ(u32(b, 28), uint32_t(c.rate * c.channels * 2));
  EXPECT_EQ(u16(b, 32), c.channels * 2);
  EXPECT_EQ(u16(b, 34), 16u);
  EXPECT_EQ(b.substr(36, 4), "data");
  EXPECT_EQ(u32(b, 40), data_bytes);

  // Reading it back gives the rendered samples to within one step of 16 bits.
  synth::Audio back;
  ASSERT_TRUE(synth::read_wav(temp.path() / "clip.wav", back, error)) << error;
  ASSERT_EQ(back.samples.size(), audio.samples.size());
  // 97 is odd, so in a stereo clip the samples compared alternate between the two channels.
  for (size_t i = 0; i < audio.samples.size(); i += 97) EXPECT_NEAR(back.samples[i], audio.samples[i], 1.0 / 16000);
}

INSTANTIATE_TEST_SUITE_P(Clips, WavOutput,
                         ::testing::Values(LengthCase{"quarter_second.json", 44100, 1, 11025},  // 0.25 s
                                           LengthCase{"two_bars.json", 32000, 2, 128000},        // 2 bars at 120
                                           LengthCase{"engine_loop.json", 44100, 1, 44100}),     // 1 s loop
                         [](const auto& info) {
                           // The suffix is dropped because a GoogleTest name cannot contain a dot:
                           // two_bars.json becomes two_bars.
                           std::string name = info.param.fixture;
                           return name.substr(0, name.find('.'));
                         });

// Renders each description twice in one process and compares without tolerance, so state carried
// from one render into the next would show.
TEST(WavOutput, SameDescriptionGivesTheSameSamples) {
  for (const char* name : {"two_bars.json", "engine_loop.json"}) {
    synth::Audio a = render_fixture(name);
    synth::Audio b = render_fixture(name);
    EXPECT_TRUE(a.samples == b.samples) << name;
  }
}

TEST(WavOutput, ReadingRejectsABrokenFileWithItsPlace) {
  store_test::TempDir temp;
  synth::Audio audio = render_fixture("quarter_second.json");
  std::string error;
  ASSERT_TRUE(synth::write_wav(temp.path() / "clip.wav", audio, error)) << error;
  // Leaves the 44-byte header and 256 bytes of samples. The size at byte 4 still says 22086 where
  // only 292 bytes now follow it, hence the place expected in the error.
  std::filesystem::resize_file(temp.path() / "clip.wav", 300);  // cut short inside the data

  synth::Audio back;
  EXPECT_FALSE(synth::read_wav(temp.path() / "clip.wav", back, error));
  EXPECT_NE(error.find("clip.wav: byte 4"), std::string::npos) << error;
}

}  // namespace

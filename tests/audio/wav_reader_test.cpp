/*
 * Loads WAV sound through two entry points and checks both the decoded clip and the refusal
 * message. engine::load_wav takes a path and is fed files from the fixture folder, while
 * engine::read_wav takes bytes already in memory, assembled here with the builders from
 * wav_bytes.h so that one field can be wrong while the rest stays consistent. Either call gives
 * back something that tests false on failure and puts the reason in the error string, which is why
 * the tests assert on the clip before they look inside it.
 */
#include "engine/audio/wav_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/wav_bytes.h"

namespace {

using namespace audio_test;

// The full path comes back as a string because the disk tests need it twice: to open the file and
// as the expected start of the error message.
std::string fixture(std::string_view name) {
  return (std::filesystem::path(TREADFIRE_TEST_FIXTURES) / "audio/GameSounds" / name).string();
}

TEST(WavReader, ReadsMonoAndStereo16BitFiles) {
  struct Case {
    const char* file;
    int channels;
    std::size_t frames;
    double length;
  };
  // Length is frames divided by rate, and a frame holds one sample per channel. For shot.wav that
  // is 1000 / 4000 = 0.25 s, although its two channels store 2000 samples.
  for (const Case& c : {Case{"Sounds/beep.wav", 1, 2000, 0.5}, Case{"Sounds/shot.wav", 2, 1000, 0.25},
                        Case{"Music/tune.wav", 1, 4000, 1.0}}) {
    SCOPED_TRACE(c.file);
    std::string error;
    auto clip = engine::load_wav(fixture(c.file), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->sample_rate(), 4000);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frames(), c.frames);
    EXPECT_DOUBLE_EQ(clip->length(), c.length);
    // The clip is named after the file without folder or extension, so "Sounds/beep.wav" gives
    // "beep".
    EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
  }
  std::string error;
  auto stereo = engine::load_wav(fixture("Sounds/shot.wav"), error);
  ASSERT_TRUE(stereo);
  // Interleaved left, right: the fixture writes +v on the left and -v on the right.
  std::vector<int16_t> first(stereo->samples().begin(), stereo->samples().begin() + 6);
  EXPECT_EQ(first, (std::vector<int16_t>{0, 0, 100, -100, 200, -200}));
}

TEST(WavReader, AcceptsTheVariantsWritersProduce) {
  // Six values over two channels make three frames. Both ends of the 16-bit range are included, so
  // scaling or clamping on the way in would show.
  std::vector<int16_t> s = {1, -2, 3, -32768, 32767, 0};
  std::string fmt = chunk("fmt ", fmt_payload(1, 2, 22050, 16));
  std::string data = chunk("data", samples16(s));
  // Extensible header whose sub-format is PCM.
  std::string ext = fmt_payload(0xFFFE, 2, 22050, 16);
  // The extension size, 22, covers what follows it: 2 bytes, 4 bytes and the 16-byte sub-format.
  // With the 16 basic bytes and the size field itself the payload comes to 40 bytes.
  put16(ext, 22);
  put16(ext, 16);
  put32(ext, 3);
  // The length is passed explicitly because the literal contains zero bytes; without it the string
  // would end at the first one.
  ext += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 16);
  struct Case {
    const char* what;
    std::string bytes;
  };
  for (const Case& c : {Case{"plain", riff(fmt + data)},
                        Case{"odd-sized chunk before the samples is skipped with its pad byte",
                             riff(fmt + chunk("LIST", "abc") + data)},
                        Case{"extensible format", riff(chunk("fmt ", ext) + data)},
                        Case{"chunks after the samples", riff(fmt + data + chunk("junk", "zz"))}}) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto clip = engine::read_wav(c.bytes, "x.wav", "x", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), s);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sample_rate(), 22050);
  }
  std::string error;
  // 8-bit samples are unsigned with their middle at 128, and widen as (v - 128) * 256: 0 becomes
  // -32768, 128 becomes 0 and 255 becomes 32512. The explicit length keeps the leading zero byte.
  auto eight = engine::read_wav(riff(chunk("fmt ", fmt_payload(1, 1, 8000, 8)) + chunk("data", std::string("\x00\x80\xff", 3))),
                                "x.wav", "x", error);
  ASSERT_TRUE(eight) << error;
  EXPECT_EQ(eight->samples(), (std::vector<int16_t>{-32768, 0, 127 * 256}));
  // A silent clip: a data chunk with no samples in it (the sanitizers caught a copy from nowhere).
  auto silent = engine::read_wav(riff(fmt + chunk("data", "")), "x.wav", "x", error);
  ASSERT_TRUE(silent) << error;
  EXPECT_TRUE(silent->samples().empty());
}

TEST(WavReader, RefusesBrokenOrUnsupportedFilesWithOneLineNamingFileAndPlace) {
  std::string fmt16 = chunk("fmt ", fmt_payload(1, 1, 8000, 16));
  std::string data = chunk("data", samples16({1, 2, 3, 4}));
  std::string bad_align = fmt_payload(1, 1, 8000, 16);
  // Offset 12 is the low byte of the block align, after 2 + 2 + 4 + 4 bytes of earlier fields. One
  // 16-bit channel needs 2, so 4 contradicts the other fields.
  bad_align[12] = 4;
  struct Case {
    const char* what;
    std::string bytes;
    const char* expected;
  };
  // The byte positions in the expected texts count from the start of the file: the RIFF header
  // takes 12 bytes, and a plain format chunk adds 8 + 16, so the next chunk starts at 36.
  const Case cases[] = {
      {"empty", "", "too short for a RIFF header"},
      {"text", "hello, this is not a sound file", "no 'RIFF'"},
      {"other RIFF type", riff(fmt16 + data, "AVI "), "RIFF type 'AVI ', expected 'WAVE'"},
      {"big-endian", "RIFX" + riff(fmt16 + data).substr(4), "'RIFX' files are not supported"},
      {"float samples", riff(chunk("fmt ", fmt_payload(3, 1, 8000, 32)) + data), "IEEE float samples are not supported"},
      {"24-bit", riff(chunk("fmt ", fmt_payload(1, 1, 8000, 24)) + data), "24-bit samples are not supported"},
      {"six channels", riff(chunk("fmt ", fmt_payload(1, 6, 8000, 16)) + data), "6 channels"},
      {"zero rate", riff(chunk("fmt ", fmt_payload(1, 1, 0, 16)) + data), "sample rate 0 Hz"},
      {"block align", riff(chunk("fmt ", bad_align) + data), "block align 4"},
      {"short fmt", riff(chunk("fmt ", "abcd") + data), "is 4 bytes, expected at least 16"},
      {"samples before format", riff(data + fmt16), "'data' chunk at byte 12: comes before the 'fmt ' chunk"},
      {"no samples", riff(fmt16), "no 'data' chunk"},
      {"no format", riff(chunk("LIST", "ab")), "no 'fmt ' chunk"},
      {"samples cut off", riff(fmt16 + chunk("data", samples16({1, 2}), 4000)),
       "'data' chunk at byte 36: truncated: declares 4000 bytes of samples, 4 follow"},
      {"chunk header cut off", riff(fmt16 + "dat"), "byte 36: truncated: a chunk header is cut off"},
      {"other chunk cut off", riff(fmt16 + chunk("LIST", "ab", 99)), "'LIST' chunk at byte 36: truncated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(engine::read_wav(c.bytes, "Sounds/x.wav", "x", error));
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test.
    EXPECT_EQ(error.rfind("Sounds/x.wav: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(WavReader, BrokenFilesOnDiskAreNamedInTheMessage) {
  struct Case {
    const char* file;
    const char* expected;
  };
  for (const Case& c : {Case{"Sounds/torn.wav", "truncated"}, Case{"Sounds/notes.wav", "not a WAV file"},
                        Case{"Sounds/absent.wav", "cannot be opened"}}) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_FALSE(engine::load_wav(fixture(c.file), error));
    // Here the prefix is the path exactly as it was passed in, also when the file could not be
    // opened at all.
    EXPECT_EQ(error.rfind(fixture(c.file) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

}  // namespace

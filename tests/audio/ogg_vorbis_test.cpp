// Ogg Vorbis: decoding in pieces, seeking, broken files, and streamed clips in the audio system.
#include "engine/audio/ogg_vorbis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/io/read_file.h"
#include "store/store_test_support.h"

namespace {

// theme.ogg: 0.5 s of stereo at 8000 Hz, 440 Hz left and 660 Hz right at amplitude 8000.
constexpr std::size_t kThemeFrames = 4000;

// Builds the full path as a string, because the error checks below compare it with the start of
// the message.
std::string ogg_fixture(std::string_view name) {
  return (std::filesystem::path(TREADFIRE_TEST_FIXTURES) / "ogg" / name).string();
}

// Root mean square level of one channel. Samples are interleaved, left then right, so frame i of a
// channel sits at i * 2 + channel; first and count are in frames, and count must not be 0.
double rms(const std::vector<int16_t>& s, std::size_t first, std::size_t count, int channel) {
  double sum = 0;
  for (std::size_t i = first; i < first + count; ++i) sum += std::pow(double(s[i * 2 + std::size_t(channel)]), 2);
  return std::sqrt(sum / double(count));
}

TEST(OggVorbis, StreamDecodesInPiecesAndSeeks) {
  std::string error;
  auto stream = engine::OggStream::open_file(ogg_fixture("GameSounds/Music/theme.ogg"), error);
  ASSERT_TRUE(stream) << error;
  EXPECT_EQ(stream->sample_rate(), 8000);
  EXPECT_EQ(stream->channels(), 2);
  EXPECT_EQ(stream->frames(), kThemeFrames) << "the length is exact, so loops come round on time";

  // The buffer counts samples, two per frame, while read() counts frames. The extra 2000 samples
  // leave room for 1000 frames beyond the expected end, so a stream that ran too long would be
  // noticed by the count below instead of overrunning the buffer.
  std::vector<int16_t> all(kThemeFrames * 2 + 2000);
  std::size_t got = 0;
  while (std::size_t n = stream->read(all.data() + got * 2, 333)) got += n;
  // 4000 frames in pieces of 333 take twelve full reads (3996 frames), a short one of 4, and a
  // last one that returns 0 and ends the loop.
  EXPECT_EQ(got, kThemeFrames) << "pieces add up to the whole stream and stop at its end";
  // Lossy, but the tone keeps its level on each channel (8000 / sqrt 2).
  EXPECT_NEAR(rms(all, 500, 3000, 0), 5657, 400);
  // The window of frames 500 to 3499 stays clear of both ends of the file and holds whole
  // half-cycles of both tones, 330 at 440 Hz and 495 at 660 Hz, so the sine's level is not skewed
  // by a partial one.
  EXPECT_NEAR(rms(all, 500, 3000, 1), 5657, 400);

  ASSERT_TRUE(stream->seek(3000));
  std::vector<int16_t> tail(2000 * 2);
  // The request for 2000 frames is cut short at the end of the stream: only 1000 remain after
  // frame 3000.
  EXPECT_EQ(stream->read(tail.data(), 2000), kThemeFrames - 3000);
  ASSERT_TRUE(stream->seek(0));
  std::vector<int16_t> head(100 * 2);
  ASSERT_EQ(stream->read(head.data(), 100), 100u);
  // Both sides come from the same decoder and the same data, so they must match sample for sample,
  // with no tolerance as for the level above. 100 frames are 200 samples.
  EXPECT_EQ(std::vector<int16_t>(all.begin(), all.begin() + 200), head) << "back at the start decodes the same";
}

TEST(OggVorbis, BrokenFilesAreRefusedNamingTheFile) {
  struct Case {
    const char* file;
    const char* problem;
  };
  for (const Case& c : {Case{"broken/not_ogg.ogg", "not an Ogg file"}, Case{"broken/torn.ogg", "last page"},
                        Case{"broken/three_channels.ogg", "3 channels; expected 1 (mono) or 2 (stereo)"},
                        // Found by fuzzing: the decoder crashed cleaning up after it.
                        Case{"broken/cut_in_comments.ogg", "is truncated (its headers end early)"},
                        Case{"broken/missing.ogg", "cannot be opened"}}) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_FALSE(engine::probe_ogg(ogg_fixture(c.file), "x", error));
    // rfind with position 0 matches only at the very start, so this demands that the message begin
    // with the file's path, followed by a colon.
    EXPECT_EQ(error.rfind(ogg_fixture(c.file) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  }
}

TEST(OggVorbis, ReadsAWholeFileFromMemory) {
  std::string bytes, why, error;
  ASSERT_TRUE(engine::read_regular_file(ogg_fixture("GameSounds/Music/theme.ogg"), bytes, why)) << why;
  // The second argument is the label that opens any error message, since bytes in memory have no
  // path; the third is the clip's name.
  auto clip = engine::read_ogg(bytes, "theme.ogg", "theme", error);
  ASSERT_TRUE(clip) << error;
  // Reading from memory decodes the whole track at once, so the samples are there, two for every
  // stereo frame. Clips loaded from a folder through the audio system are streamed instead.
  EXPECT_FALSE(clip->streamed());
  EXPECT_EQ(clip->frames(), kThemeFrames);
  EXPECT_EQ(clip->samples().size(), kThemeFrames * 2);

  EXPECT_FALSE(engine::read_ogg(bytes.substr(0, 1800), "half.ogg", "half", error)) << "cut inside its headers";
  EXPECT_EQ(error.rfind("half.ogg: ", 0), 0u) << error;
  // Empty input has to come back as an ordinary error under its label, like any other unreadable
  // file.
  EXPECT_FALSE(engine::read_ogg("", "empty.ogg", "empty", error));
  EXPECT_EQ(error.rfind("empty.ogg: ", 0), 0u) << error;
}

// The decoder trusts these lengths and would write past its memory; they are checked first.
TEST(OggVorbis, CommentLengthsBeyondTheirHeaderAreRefused) {
  std::string bytes, why;
  ASSERT_TRUE(engine::read_regular_file(ogg_fixture("GameSounds/Music/theme.ogg"), bytes, why)) << why;
  // In theme.ogg the comment header starts at byte 97: "\x03vorbis", the vendor text's length
  // (52) at 104, the comment count (0) at 160, then the framing byte.
  auto patched = [&](std::size_t at, uint32_t value) {
    // Each patch works on a fresh copy, so every case has exactly one wrong field.
    std::string b = bytes;
    // Vorbis stores these numbers with the lowest byte first: 1000 (0x3E8) is written as E8 03 00
    // 00.
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = char(value >> (8 * i));
    return b;
  };
  // Checks that the fixed offsets still fit the fixture before anything is patched. They follow
  // from the layout: 97 + 7 = 104 for the vendor length, then 4 + 52 bytes to the comment count at
  // 160. If the file is encoded anew, the offsets must be worked out again.
  ASSERT_EQ(bytes.substr(97, 7), "\x03vorbis");
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The second and third cases meet different rules. 1000 comments are within the limit of 1024,
  // but each needs at least a 4-byte length and only the framing byte is left; 0x40000000 is
  // refused for its count alone.
  for (const Case& c : {Case{"broken Vorbis comment header (vendor text of 2147483632 bytes", patched(104, 0x7ffffff0u)},
                        Case{"broken Vorbis comment header (1000 comments in 1 bytes)", patched(160, 1000)},
                        Case{"1073741824 Vorbis comments (at most 1024)", patched(160, 0x40000000u)}}) {
    std::string error;
    EXPECT_FALSE(engine::read_ogg(c.bytes, "hostile.ogg", "x", error)) << c.what;
    EXPECT_EQ(error.rfind("hostile.ogg: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.what), std::string::npos) << error;
  }
}

// Music as the game ships it: the audio system holds only the track's format and length, and
// the null output plays it by that length.
TEST(OggVorbis, OggClipsStreamAndPlayByTheirLength) {
  store_test::LogCapture log;
  engine::Runtime rt;
  rt.assets().set_roots({ogg_fixture("")});
  engine::AudioSystem& audio = engine::audio(rt);
  std::vector<engine::ClipId> music = audio.load_folder("GameSounds/Music");
  ASSERT_EQ(music.size(), 1u);
  const engine::AudioClip* theme = audio.clip(music[0]);
  EXPECT_EQ(theme->name(), "theme");
  EXPECT_TRUE(theme->streamed());
  EXPECT_TRUE(theme->samples().empty()) << "nothing decoded until it plays";
  EXPECT_DOUBLE_EQ(theme->length(), 0.5);

  auto* player = rt.scene().create_object("music")->add_component<engine::AudioSource>();
  // The path has no extension, and it names the track that the folder load has already found.
  ASSERT_TRUE(player->set_clip("GameSounds/Music/theme"));
  player->set_loop(true);
  player->play();
  rt.run_frames(45);  // 0.75 s
  EXPECT_TRUE(player->is_playing()) << "a loop outlasts its length";
  // 0.75 s into a 0.5 s loop is 0.25 s into the second round.
  EXPECT_NEAR(player->time(), 0.25, 1e-3);
  player->set_loop(false);
  // About 0.25 s of the round is left, or 15 frames; 30 are enough to pass the end even though the
  // position is only known roughly.
  rt.run_frames(30);
  EXPECT_FALSE(player->is_playing()) << "a one-shot ends at its length";

  EXPECT_FALSE(player->set_clip("GameSounds/Music/absent"));
  // The missing track accounts for the only line in the log, so loading, looping and ending the
  // real one reported nothing. Its message names both extensions that were looked for.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("no GameSounds/Music/absent.ogg or .wav"), std::string::npos) << log.lines[0];
}

}  // namespace

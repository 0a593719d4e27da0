#pragma once
// Ogg Vorbis through stb_vorbis. Music stays compressed: an OggStream decodes it piece by piece
// while it plays, so a track costs its decoder (a 256 KB block) instead of its samples. Mono or
// stereo only, like every clip; anything else, and broken files, are refused with one line
// naming the file and what was wrong.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

struct stb_vorbis;

namespace engine {

class OggStream {
 public:
  // A file on disk, read as it decodes.
  static std::unique_ptr<OggStream> open_file(const std::string& file, std::string& error);
  // Bytes in memory, which must outlive the stream; file names them in messages.
  static std::unique_ptr<OggStream> open_memory(std::string_view bytes, const std::string& file, std::string& error);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }
  // The whole stream's length, from its last page.
  std::size_t frames() const { return frames_; }

  // Decodes up to `frames` frames into out (interleaved, frames × channels values) and gives
  // how many it wrote: fewer only at the end of the stream (or at a decoding error).
  std::size_t read(int16_t* out, std::size_t frames);
  // Moves to that frame (clamped to the length); false when the file cannot seek there.
  bool seek(std::size_t frame);

 private:
  OggStream() = default;
  template <class Open>
  static std::unique_ptr<OggStream> open_with_arena(Open open, const std::string& file, std::string& error);
  static std::unique_ptr<OggStream> finish_open(stb_vorbis* v, int code, const std::string& file, std::string& error);

  std::unique_ptr<char[]> arena_;  // all the decoder's memory; outlives v_ (declared first)
  stb_vorbis* v_ = nullptr;
  int sample_rate_ = 0;
  int channels_ = 0;
  std::size_t frames_ = 0;
};

// A clip that streams from an Ogg file: its format and length, read from the file's headers.
std::optional<AudioClip> probe_ogg(const std::string& file, const std::string& name, std::string& error);
// A whole Ogg Vorbis file decoded into a clip (short sounds, tests).
std::optional<AudioClip> read_ogg(std::string_view bytes, const std::string& file, const std::string& name,
                                  std::string& error);

}  // namespace engine

#pragma once
// Sound to play: interleaved 16-bit samples and their format, or, for a streamed clip, the file
// it is decoded from while it plays (music: only its format and length are held). Clips are
// immutable once made; the audio system keeps them for as long as it lives, so players and
// outputs may hold plain pointers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;
  // channels is 1 or 2; samples are interleaved (left, right, left, ...).
  AudioClip(std::string name, int sample_rate, int channels, std::vector<int16_t> samples);
  // Decoded from an Ogg Vorbis file while it plays.
  static AudioClip streamed(std::string name, std::string file, int sample_rate, int channels, std::size_t frames);

  // The resource name without its folder ("expl" for "GameSounds/Sounds/expl").
  const std::string& name() const { return name_; }
  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  // Seconds at pitch 1.
  double length() const { return sample_rate_ > 0 ? double(frames()) / sample_rate_ : 0.0; }
  // Empty for a streamed clip.
  const std::vector<int16_t>& samples() const { return samples_; }
  bool streamed() const { return !stream_file_.empty(); }
  const std::string& stream_file() const { return stream_file_; }

 private:
  std::string name_;
  int sample_rate_ = 0;
  int channels_ = 0;
  std::size_t frames_ = 0;
  std::vector<int16_t> samples_;
  std::string stream_file_;
};

}  // namespace engine

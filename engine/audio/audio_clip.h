#pragma once
// Decoded sound: interleaved 16-bit samples and their format. Clips are immutable once made;
// the audio system keeps them for as long as it lives, so players may hold plain pointers.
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

  // The resource name without its folder ("expl" for "GameSounds/Sounds/expl").
  const std::string& name() const { return name_; }
  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }
  std::size_t frames() const { return channels_ > 0 ? samples_.size() / std::size_t(channels_) : 0; }
  // Seconds at pitch 1.
  double length() const { return sample_rate_ > 0 ? double(frames()) / sample_rate_ : 0.0; }
  const std::vector<int16_t>& samples() const { return samples_; }

 private:
  std::string name_;
  int sample_rate_ = 0;
  int channels_ = 0;
  std::vector<int16_t> samples_;
};

}  // namespace engine

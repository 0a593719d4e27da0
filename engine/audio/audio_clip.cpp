#include "engine/audio/audio_clip.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sample_rate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sample_rate_(sample_rate), channels_(channels), samples_(std::move(samples)) {
  // A trailing half frame cannot be played; drop it rather than read past the end.
  if (channels_ > 0) {
    samples_.resize(samples_.size() - samples_.size() % std::size_t(channels_));
    frames_ = samples_.size() / std::size_t(channels_);
  }
}

AudioClip AudioClip::streamed(std::string name, std::string file, int sample_rate, int channels, std::size_t frames) {
  AudioClip c;
  c.name_ = std::move(name);
  c.sample_rate_ = sample_rate;
  c.channels_ = channels;
  c.frames_ = frames;
  c.stream_file_ = std::move(file);
  return c;
}

}  // namespace engine

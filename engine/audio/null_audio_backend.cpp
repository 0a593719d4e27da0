/*
 * Simulates playback with numbers alone: a buffer is its clip's length in seconds, and a voice is
 * a state with a position that advance() moves. A voice that reaches its end without looping
 * becomes Stopped at position 0, which is how the audio system learns that it can be freed.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {

NullAudioBackend::NullAudioBackend(int voices) : voices_(std::size_t(std::max(voices, 0))) {}

int NullAudioBackend::create_buffer(const AudioClip& clip) {
  buffer_lengths_.push_back(clip.length());
  return int(buffer_lengths_.size()) - 1;
}

void NullAudioBackend::start(int voice, int buffer, const VoiceParams& params, double offset_seconds) {
  if (!valid(voice) || buffer < 0 || buffer >= int(buffer_lengths_.size())) return;
  Voice& v = voices_[std::size_t(voice)];
  v.length = buffer_lengths_[std::size_t(buffer)];
  v.params = params;
  v.state = VoiceState::Playing;
  v.position = 0;
  // Comes after the state is set, because seek() ignores stopped voices. A clip of length 0 stops
  // right here, even when it loops.
  seek(voice, offset_seconds);
}

void NullAudioBackend::set_params(int voice, const VoiceParams& params) {
  if (valid(voice)) voices_[std::size_t(voice)].params = params;
}

void NullAudioBackend::pause(int voice) {
  if (valid(voice) && voices_[std::size_t(voice)].state == VoiceState::Playing)
    voices_[std::size_t(voice)].state = VoiceState::Paused;
}

void NullAudioBackend::resume(int voice) {
  if (valid(voice) && voices_[std::size_t(voice)].state == VoiceState::Paused)
    voices_[std::size_t(voice)].state = VoiceState::Playing;
}

void NullAudioBackend::stop(int voice) {
  if (!valid(voice)) return;
  voices_[std::size_t(voice)].state = VoiceState::Stopped;
  voices_[std::size_t(voice)].position = 0;
}

void NullAudioBackend::seek(int voice, double offset_seconds) {
  if (!valid(voice)) return;
  Voice& v = voices_[std::size_t(voice)];
  if (v.state == VoiceState::Stopped) return;
  // Offsets outside the clip are clamped, and NaN or infinity means the start. Landing on the end
  // stops a one-shot and takes a loop back to 0.
  v.position = std::isfinite(offset_seconds) ? std::clamp(offset_seconds, 0.0, v.length) : 0.0;
  if (v.position >= v.length && !(v.params.loop && v.length > 0)) stop(voice);
  else if (v.position >= v.length) v.position = 0;
}

void NullAudioBackend::advance(double seconds) {
  // Written this way round so that NaN is refused along with zero and negative steps.
  if (!(seconds > 0)) return;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.state != VoiceState::Playing) continue;
    v.position += seconds * v.params.pitch;
    if (v.position < v.length) continue;
    if (v.params.loop && v.length > 0) {
      // Keeps the overshoot, even across several loops: a 2 second clip at 1.5 that advances 3
      // seconds at pitch 1 reaches 4.5 and continues at 0.5. The length check above avoids fmod by
      // zero, which would give NaN.
      v.position = std::fmod(v.position, v.length);
    } else {
      v.state = VoiceState::Stopped;
      v.position = 0;
    }
  }
}

VoiceState NullAudioBackend::state(int voice) const {
  return valid(voice) ? voices_[std::size_t(voice)].state : VoiceState::Stopped;
}

double NullAudioBackend::position(int voice) const {
  return valid(voice) ? voices_[std::size_t(voice)].position : 0.0;
}

VoiceParams NullAudioBackend::params(int voice) const {
  return valid(voice) ? voices_[std::size_t(voice)].params : VoiceParams{};
}

}  // namespace engine

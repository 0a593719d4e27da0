#pragma once
// The output under the audio system: a fixed set of voices that play prepared clips. The
// audio system keeps all bookkeeping (who owns a voice, settings, mixing); a backend only
// mirrors it onto a device, or, for the null backend, onto counters.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioClip;

enum class VoiceState : uint8_t { Stopped, Playing, Paused };

// Voices an output offers: plenty for a battle's overlapping shots, few enough to mix cheaply.
inline constexpr int kDefaultVoiceCount = 32;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string name() const = 0;
  // True when sound reaches a device (and play positions follow the device's clock).
  virtual bool has_device() const = 0;
  // Fixed for the backend's life.
  virtual int voice_count() const = 0;

  // Makes a clip playable; returns a buffer handle (>= 0) or -1 when it cannot.
  virtual int create_buffer(const AudioClip& clip) = 0;

  // Voices are 0 .. voice_count() - 1. start() replaces whatever the voice played.
  virtual void start(int voice, int buffer, const VoiceParams& params, double offset_seconds) = 0;
  virtual void set_params(int voice, const VoiceParams& params) = 0;
  virtual void pause(int voice) = 0;
  virtual void resume(int voice) = 0;
  virtual void stop(int voice) = 0;
  virtual void seek(int voice, double offset_seconds) = 0;

  // Moves play positions on by this many seconds of real time; backends with a device clock
  // ignore it.
  virtual void advance(double seconds) = 0;

  virtual VoiceState state(int voice) const = 0;
  // Seconds into the clip (at pitch 1), whatever the pitch.
  virtual double position(int voice) const = 0;
  // What the voice was last told, read back from the backend.
  virtual VoiceParams params(int voice) const = 0;
};

// The backend new audio systems get (and running ones switch to at their next update).
// A null factory, or one that returns null, gives the null backend.
using AudioBackendFactory = std::unique_ptr<AudioBackend> (*)();
void set_audio_backend_factory(AudioBackendFactory factory);
// Bumped by every set_audio_backend_factory call.
uint64_t audio_backend_epoch();
std::unique_ptr<AudioBackend> make_audio_backend();

}  // namespace engine

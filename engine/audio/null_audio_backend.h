#pragma once
// No device: voices only keep their state and move their play positions on by the real time
// the audio system reports, so headless runs see sounds start, loop and end as they would.
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  static constexpr int kVoices = kDefaultVoiceCount;

  explicit NullAudioBackend(int voices = kVoices);

  std::string name() const override { return "null"; }
  bool has_device() const override { return false; }
  int voice_count() const override { return int(voices_.size()); }
  int create_buffer(const AudioClip& clip) override;
  void start(int voice, int buffer, const VoiceParams& params, double offset_seconds) override;
  void set_params(int voice, const VoiceParams& params) override;
  void pause(int voice) override;
  void resume(int voice) override;
  void stop(int voice) override;
  void seek(int voice, double offset_seconds) override;
  void advance(double seconds) override;
  VoiceState state(int voice) const override;
  double position(int voice) const override;
  VoiceParams params(int voice) const override;

 private:
  struct Voice {
    VoiceState state = VoiceState::Stopped;
    VoiceParams params;
    double length = 0;
    double position = 0;
  };
  bool valid(int voice) const { return voice >= 0 && voice < voice_count(); }

  std::vector<double> buffer_lengths_;
  std::vector<Voice> voices_;
};

}  // namespace engine

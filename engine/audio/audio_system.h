#pragma once
// The audio service of a runtime: clips loaded once and cached by resource path, the mixer
// groups, and a fixed pool of voices on the current backend. It lives as a single instance
// in the persistent scene, so it survives scene loads and ends with its runtime.
//
// Time: sounds play in real time. A time scale of 0 (pause, briefing) does not stop them;
// pause a player explicitly for that. Without a device the null backend moves play positions
// on by the runtime's real (unscaled) frame time, so headless runs are deterministic.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

using ClipId = int;
inline constexpr ClipId kNoClip = -1;

// A voice as handed to one player; it reads as not playing once the voice was reused.
struct VoiceId {
  int index = -1;
  uint32_t generation = 0;
  bool empty() const { return index < 0; }
};

class AudioSystem : public Component {
  TREADFIRE_COMPONENT(AudioSystem)
 public:
  AudioSystem();
  ~AudioSystem() override;

  void late_update() override { sync(); }

  // ---- clips
  // Loads "GameSounds/Sounds/expl" (a .ogg or .wav under the asset roots) once; kNoClip when
  // it is missing or broken (said once). A .wav is read whole; an .ogg only has its headers
  // read here and is decoded while it plays.
  ClipId load_clip(std::string_view resource_path);
  // Every clip of a resource folder ("GameSounds/Music"), sorted by name; clips that fail to
  // load are left out (said once).
  std::vector<ClipId> load_folder(std::string_view folder);
  // A clip made in code (tests, tools).
  ClipId add_clip(AudioClip clip);
  const AudioClip* clip(ClipId id) const;
  std::size_t clip_count() const { return clips_.size(); }

  // ---- groups
  const AudioMixer& mixer() const { return mixer_; }
  int group(std::string_view name) const { return mixer_.find(name); }
  int add_group(std::string_view name) { return mixer_.add(name); }
  void set_group_volume(int group, float volume);
  void set_group_muted(int group, bool muted);

  // ---- voices
  // Starts a clip. With reuse naming a voice this caller still holds, that voice restarts;
  // otherwise a free voice is taken, or the oldest one-shot is cut short when none is free.
  // Gives an empty id when nothing can play (no clip, every voice looping).
  VoiceId play(ClipId clip, const VoiceSettings& settings, VoiceId reuse = {});
  // Fire and forget.
  VoiceId play_one_shot(ClipId clip, int group, float volume = 1, float pitch = 1);
  void stop(VoiceId& voice);
  void pause(VoiceId voice);
  void resume(VoiceId voice);
  void set_settings(VoiceId voice, const VoiceSettings& settings);
  void seek(VoiceId voice, double seconds);

  bool is_playing(VoiceId voice);
  bool is_paused(VoiceId voice);
  // Seconds into the clip (at pitch 1); 0 when the voice ended.
  double position(VoiceId voice);
  // What the backend was told for this voice (gain after mixing).
  VoiceParams params(VoiceId voice);

  // Catches up with the clock: moves null voices on, frees voices that ended, and switches
  // backend when a device was opened or closed. Runs after every frame and before queries;
  // between two clock steps it does nothing.
  void sync();

  int voice_count() const { return int(voices_.size()); }
  int voices_in_use() const;
  AudioBackend& backend();
  bool has_device() { return backend().has_device(); }

 private:
  struct ClipEntry {
    std::unique_ptr<AudioClip> clip;
    int buffer = -1;  // on the current backend
  };
  struct Voice {
    uint32_t generation = 0;
    bool in_use = false;
    ClipId clip = kNoClip;
    VoiceSettings settings;
    uint64_t serial = 0;  // start order, to pick the oldest one-shot to cut
  };

  Voice* resolve(VoiceId id);
  void ensure_backend();
  void switch_backend();
  int take_voice();
  int ensure_buffer(ClipId clip);
  void release(int index);
  void push_group_params(int group);

  AudioMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  uint64_t backend_epoch_ = 0;
  std::vector<ClipEntry> clips_;
  std::map<std::string, ClipId, std::less<>> by_path_;  // failures too, so they are tried once
  std::vector<Voice> voices_;
  uint64_t next_serial_ = 0;
  int64_t synced_real_us_ = 0;
};

// The runtime's audio system, created on first use.
AudioSystem& audio(Runtime& runtime);

}  // namespace engine

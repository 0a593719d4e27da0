#pragma once
// An audio player on an object: one clip, its volume, pitch, looping and mixer group. It
// holds a voice of the audio system only while it plays (or is paused), so any number of
// players cost nothing while silent. Disabling the player, or deactivating its object,
// stops it.
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
  TREADFIRE_COMPONENT(AudioSource)
 public:
  static void fields(Fields<AudioSource>& f);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  // A clip by resource path ("GameSounds/Sounds/expl"), loaded once per runtime; false when
  // it cannot be loaded (said once). Takes effect at the next play().
  bool set_clip(std::string_view resource_path);
  // A clip of this runtime's audio system (one made in code).
  void set_clip(ClipId clip);
  const AudioClip* clip();

  // Plays from the start, restarting a clip that still sounds. Refused (said once) while the
  // object is inactive or the player disabled.
  void play();
  void stop();
  void pause();
  // Continues a paused clip.
  void resume();
  bool is_playing();
  bool is_paused();
  // Seconds into the clip; setting it seeks a playing or paused clip. (Hides Component::time();
  // the clocks stay reachable as Component::time().)
  double time();
  void set_time(double seconds);

  float volume() const { return m_volume; }
  void set_volume(float volume);
  float pitch() const { return m_pitch; }
  void set_pitch(float pitch);
  bool loop() const { return m_loop; }
  void set_loop(bool loop);
  bool mute() const { return m_mute; }
  void set_mute(bool mute);
  bool play_on_enable() const { return m_play_on_enable; }
  void set_play_on_enable(bool play) { m_play_on_enable = play; }
  // "Music" or "Sounds" (or a group added to the mixer); an unknown name plays as "Sounds".
  const std::string& group() const { return m_group; }
  void set_group(std::string_view name);

  VoiceId voice() const { return voice_; }

 private:
  AudioSystem* system();  // the runtime's, created on first use
  AudioSystem* existing_system() const { return system_.get(); }
  ClipId resolve_clip(AudioSystem& system);
  VoiceSettings settings(AudioSystem& system);
  void push_settings();
  void log_problem(std::string_view what, const std::string& line);

  AssetPath m_clip;
  float m_volume = 1;
  float m_pitch = 1;
  bool m_loop = false;
  bool m_mute = false;
  bool m_play_on_enable = false;
  std::string m_group = "Sounds";

  Weak<AudioSystem> system_;
  ClipId clip_id_ = kNoClip;
  std::string resolved_clip_path_;
  bool clip_set_in_code_ = false;
  int group_index_ = AudioMixer::kSounds;
  std::string resolved_group_;
  bool group_resolved_ = false;
  VoiceId voice_;
};

}  // namespace engine

/*
 * Plays one clip for a scene object through the shared audio system. The component's fields hold
 * the wanted clip and settings, while a voice handle stands for the sound in progress. play()
 * resolves the clip and group and takes a voice; the setters store a value and then push all
 * settings to that voice. Stopping or disabling drops the handle, after which the queries report
 * nothing playing.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

void AudioSource::fields(Fields<AudioSource>& f) {
  f.add("m_clip", &AudioSource::m_clip, engine::ResourceKind::Sound)
      .add("m_volume", &AudioSource::m_volume)
      .add("m_pitch", &AudioSource::m_pitch)
      .add("m_loop", &AudioSource::m_loop)
      .add("m_mute", &AudioSource::m_mute)
      .add("m_play_on_enable", &AudioSource::m_play_on_enable)
      .add("m_group", &AudioSource::m_group);
}

void AudioSource::log_problem(std::string_view what, const std::string& line) {
  // The key joins the object's name and the kind of problem, so a fault repeated each frame is
  // logged once, while a different one still shows.
  log_once("AudioSource:" + object().name() + ":" + std::string(what), "AudioSource on '" + object().name() + "': " + line);
}

AudioSystem* AudioSource::system() {
  // The cached handle is weak, so a system that has gone is fetched anew from the runtime instead
  // of being used after its end.
  if (AudioSystem* s = system_.get()) return s;
  AudioSystem& s = audio(runtime());
  system_ = s.weak_self<AudioSystem>();
  return &s;
}

// Loading early reports a missing clip when the scene loads, not at the first shot.
void AudioSource::on_create() {
  if (!m_clip.empty()) resolve_clip(*system());
}

void AudioSource::on_enable() {
  if (m_play_on_enable) play();
}

void AudioSource::on_disable() {
  if (AudioSystem* s = existing_system()) s->stop(voice_);
  voice_ = {};
}

ClipId AudioSource::resolve_clip(AudioSystem& s) {
  if (!clip_set_in_code_ && m_clip.path != resolved_clip_path_) {
    // Remembered before loading and whatever the outcome, so a missing clip is not loaded again at
    // every play().
    resolved_clip_path_ = m_clip.path;
    clip_id_ = m_clip.empty() ? kNoClip : s.load_clip(m_clip.path);
  }
  return clip_id_;
}

bool AudioSource::set_clip(std::string_view resource_path) {
  m_clip.path = std::string(resource_path);
  clip_set_in_code_ = false;
  return resolve_clip(*system()) != kNoClip;
}

// From here the id takes precedence over the path in m_clip. A sound already playing is left
// alone; the new clip is heard at the next play().
void AudioSource::set_clip(ClipId clip) {
  clip_set_in_code_ = true;
  clip_id_ = clip;
}

const AudioClip* AudioSource::clip() {
  AudioSystem& s = *system();
  return s.clip(resolve_clip(s));
}

VoiceSettings AudioSource::settings(AudioSystem& s) {
  // The group is looked up only when its name changes, as this runs at every play() and setter
  // call. The flag covers the first call, when the name may equal the still unset resolved_group_.
  if (!group_resolved_ || resolved_group_ != m_group) {
    group_resolved_ = true;
    resolved_group_ = m_group;
    group_index_ = s.group(m_group);
    if (group_index_ < 0) {
      log_problem("group", "no mixer group '" + m_group + "'; it plays in 'Sounds'");
      group_index_ = AudioMixer::kSounds;
    }
  }
  VoiceSettings v;
  v.volume = m_volume;
  v.pitch = m_pitch;
  v.loop = m_loop;
  v.mute = m_mute;
  v.group = group_index_;
  return v;
}

void AudioSource::push_settings() {
  // Without a voice nothing is lost: the fields keep the change and the next play() reads them.
  if (voice_.empty()) return;
  if (AudioSystem* s = existing_system()) s->set_settings(voice_, settings(*s));
}

void AudioSource::play() {
  // The object's flag is set before its players are enabled, so a sibling's on_enable may
  // start this player during the same activation.
  if (!object().active_in_hierarchy() || !enabled() || destroy_pending()) {
    log_problem("inactive", "play() while the player or its object is inactive is ignored");
    return;
  }
  AudioSystem& s = *system();
  ClipId clip = resolve_clip(s);
  if (clip == kNoClip) {
    log_problem("no-clip", m_clip.empty() ? std::string("play() without a clip") : "clip '" + m_clip.path + "' is not loaded");
    return;
  }
  // The new handle replaces the old one, so later calls to stop(), pause() or set_time() reach the
  // sound just started.
  voice_ = s.play(clip, settings(s), voice_);
}

void AudioSource::stop() {
  if (AudioSystem* s = existing_system()) s->stop(voice_);
  voice_ = {};
}

void AudioSource::pause() {
  // Unlike stop(), this keeps the handle, which resume() needs.
  if (AudioSystem* s = existing_system()) s->pause(voice_);
}

void AudioSource::resume() {
  if (AudioSystem* s = existing_system()) s->resume(voice_);
}

bool AudioSource::is_playing() {
  AudioSystem* s = existing_system();
  return s && !voice_.empty() && s->is_playing(voice_);
}

bool AudioSource::is_paused() {
  AudioSystem* s = existing_system();
  return s && !voice_.empty() && s->is_paused(voice_);
}

double AudioSource::time() {
  AudioSystem* s = existing_system();
  return s && !voice_.empty() ? s->position(voice_) : 0.0;
}

void AudioSource::set_time(double seconds) {
  // Works only on a sound in progress; the time is not kept for a later play().
  if (AudioSystem* s = existing_system(); s && !voice_.empty()) s->seek(voice_, seconds);
}

void AudioSource::set_volume(float volume) {
  // NaN keeps the previous volume, where the mixer would turn it into silence. Out-of-range values
  // are stored as given and clamped by the mixer, so 3 plays as 1.
  if (std::isnan(volume)) {
    log_problem("volume-nan", "volume NaN ignored");
    return;
  }
  m_volume = volume;
  push_settings();
}

void AudioSource::set_pitch(float pitch) {
  // Here too the old value stays, where the mixer would fall back to pitch 1.
  if (std::isnan(pitch)) {
    log_problem("pitch-nan", "pitch NaN ignored");
    return;
  }
  m_pitch = pitch;
  push_settings();
}

void AudioSource::set_loop(bool loop) {
  m_loop = loop;
  push_settings();
}

void AudioSource::set_mute(bool mute) {
  m_mute = mute;
  push_settings();
}

void AudioSource::set_group(std::string_view name) {
  m_group = std::string(name);
  push_settings();
}

}  // namespace engine

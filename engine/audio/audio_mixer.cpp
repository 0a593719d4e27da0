/*
 * Keeps the mixer groups and works out what a voice plays with. A group's index is its place in
 * the list, and groups are only ever appended, so an index stays valid.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// NaN is caught first because clamp's comparisons are all false for it and would let it through.
float sanitize_volume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
float sanitize_pitch(float pitch) { return std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch); }

AudioMixer::AudioMixer() {
  // The order matters: these two must land on kMusic (0) and kSounds (1).
  add("Music");
  add("Sounds");
}

int AudioMixer::find(std::string_view name) const {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return int(i);
  return -1;
}

int AudioMixer::add(std::string_view name) {
  if (int found = find(name); found >= 0) return found;
  groups_.push_back({std::string(name)});
  return count() - 1;
}

void AudioMixer::set_volume(int group, float volume) {
  if (valid(group)) groups_[std::size_t(group)].volume = sanitize_volume(volume);
}

void AudioMixer::set_muted(int group, bool muted) {
  if (valid(group)) groups_[std::size_t(group)].muted = muted;
}

VoiceParams AudioMixer::params(const VoiceSettings& s) const {
  VoiceParams p;
  bool silent = s.mute || muted(s.group);
  // An invalid group has volume 0, so it plays silently.
  p.gain = silent ? 0.0f : sanitize_volume(s.volume) * volume(s.group);
  p.pitch = sanitize_pitch(s.pitch);
  p.loop = s.loop;
  return p;
}

}  // namespace engine

#pragma once
// Output groups ("Music", "Sounds") with a volume and a mute flag each, and the one formula
// that turns a player's settings into what the backend is told.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr float kMinPitch = 0.01f;
inline constexpr float kMaxPitch = 16.0f;

// What a player asks for. Values are sanitised by AudioMixer::params (volume 0..1, pitch
// kMinPitch..kMaxPitch, NaN volume as 0 and NaN pitch as 1).
struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  int group = 1;  // AudioMixer::kSounds
};

// What a backend voice plays with.
struct VoiceParams {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

float sanitize_volume(float volume);
float sanitize_pitch(float pitch);

class AudioMixer {
 public:
  static constexpr int kMusic = 0;
  static constexpr int kSounds = 1;

  AudioMixer();

  // The group's index, or -1.
  int find(std::string_view name) const;
  // Adds a group (or finds the one of that name).
  int add(std::string_view name);
  int count() const { return int(groups_.size()); }
  bool valid(int group) const { return group >= 0 && group < count(); }
  const std::string& name(int group) const { return groups_[std::size_t(group)].name; }

  float volume(int group) const { return valid(group) ? groups_[std::size_t(group)].volume : 0.0f; }
  void set_volume(int group, float volume);
  bool muted(int group) const { return valid(group) && groups_[std::size_t(group)].muted; }
  void set_muted(int group, bool muted);

  // gain = volume x group volume x (0 when the player or its group is muted).
  VoiceParams params(const VoiceSettings& settings) const;

 private:
  struct Group {
    std::string name;
    float volume = 1;
    bool muted = false;
  };
  std::vector<Group> groups_;
};

}  // namespace engine

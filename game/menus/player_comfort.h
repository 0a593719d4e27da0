#pragma once
// Settings players expect beyond the basics, each stored at once and read where it acts:
// a left-handed layout of the on-screen controls, larger interface text, vibration, and
// separate music and effects volumes.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "game/tank/hit_rumble.h"

namespace engine {
class Runtime;
}

namespace comfort {

inline constexpr const char* kLeftHanded = "LEFT_HANDED";    // 1: sticks and fire button swap sides
inline constexpr const char* kLargeText = "LARGE_TEXT";      // 1: interface texts 20 % larger
inline constexpr const char* kVibration = hit_rumble::kVibrationKey;
inline constexpr const char* kMusicVolume = "MUSIC_VOLUME";  // percent, 100 when absent
inline constexpr const char* kSoundVolume = "SOUND_VOLUME";

bool left_handed();
bool large_text();
bool vibration_on();
int music_volume();  // 0..100
int sound_volume();
// The next step of a volume button: 100 -> 75 -> 50 -> 25 -> 100.
int next_volume(int percent);
// Sets the sound manager's volumes from the switches and the volumes.
void apply_volumes(engine::Runtime& runtime);

}  // namespace comfort

// On an on-screen control canvas: mirrors its controls left to right for a left-handed player.
// With m_halves (two players on one screen) each control is mirrored inside its own half, so
// neither player's controls move to the other's side.
class HandedLayout : public engine::Component {
  TREADFIRE_COMPONENT(HandedLayout)
 public:
  bool m_halves = false;
  static void fields(engine::Fields<HandedLayout>& f) { f.add("m_halves", &HandedLayout::m_halves); }
  void on_start() override;
};

// On an interface canvas: makes every text below it larger when the player asked for it.
class TextScale : public engine::Component {
  TREADFIRE_COMPONENT(TextScale)
 public:
  float m_factor = 1.2f;
  static void fields(engine::Fields<TextScale>& f) { f.add("m_factor", &TextScale::m_factor); }
  void on_start() override;
};

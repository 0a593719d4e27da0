#pragma once
// One camera shake for the whole game: explosions start it ("BOOM", "BM") and it writes the
// local position of the object of the last CameraShake that became active. Put it on the
// camera below the rig, so that the rig's follow movement and the shake add up.
//
// The shake is shared, so with several CameraShake objects (one per player's camera) one of
// them leads: the one on the shaken object while it is enabled, else the first enabled one.
// Only the leader answers the events and advances the shake, once per frame.
//
// That shake is the game's: it moves the camera object, which decides what turrets see, and
// it draws from the game's random stream, so play depends on it and it keeps its rule. What
// the player sees is a second, tuned shake, "the picture": a new one replaces the running one
// only when it starts at least as strong as what is left of it, so a burst of small hits stays
// small and an explosion wins, and weak ones are short. Each camera draws with an offset that
// takes the game's jolt back out and puts the picture's in, in whole pixels, from a random
// stream of its own.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/weak.h"

namespace engine {
class Object;
}

class CameraShake : public engine::Component {
  TREADFIRE_COMPONENT(CameraShake)
 public:
  enum class ShakeMode : int { OnlyX = 0, OnlyY = 1, OnlyZ = 2, XY = 3, XZ = 4, XYZ = 5 };

  static inline engine::Weak<engine::Object> tr;
  static inline float elapsed = 0;
  static inline float i_Duration = 0;
  static inline float i_Power = 0;
  static inline float percentComplete = 1;  // 1: no shake is running
  static inline ShakeMode i_Mode = ShakeMode::XYZ;
  static inline engine::Vec3 originalPos;

  // A "BM" this strong shakes the picture for a full second; weaker ones are shorter, down to
  // kShortestPicture.
  static constexpr float kFullLengthPower = 0.4f;
  static constexpr float kShortestPicture = 0.25f;

  static void Shake(float duration, float power);
  // No shake running and no shaken object (a new game).
  static void reset_shared();
  static void Shake(float duration, float power, ShakeMode mode);

  // "BOOM": a building or boss explodes.
  void bomb_is_boom();
  // "BM": an explosion or a hit of this strength; renews a running shake, stronger (up to 1).
  void bomb_is_boom_v2(float power);

  // The picture's shake: its length and strength, and what is left of its amplitude.
  static float picture_duration() { return picture_duration_; }
  static float picture_power() { return picture_power_; }
  static float picture_amplitude_left();

  ~CameraShake() override;

  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

 private:
  bool leads() const;
  static void start_game_shake(float duration, float power, ShakeMode mode);
  static void start_picture(float duration, float power, ShakeMode mode);
  void advance_game_shake(float dt);
  void advance_picture(float dt);

  static inline float picture_elapsed_ = 0;
  static inline float picture_duration_ = 0;
  static inline float picture_power_ = 0;
  static inline ShakeMode picture_mode_ = ShakeMode::XYZ;
  static inline engine::Vec3 game_offset_;  // where the game's shake has put tr, from originalPos
  static constexpr uint64_t kPictureSeed = 0x5A4E;
  static inline engine::Random picture_random_{kPictureSeed};
  static inline std::vector<CameraShake*> enabled_;  // in the order they were enabled
};

TREADFIRE_ENUM_NAMES(CameraShake::ShakeMode, {"OnlyX", CameraShake::ShakeMode::OnlyX},
                     {"OnlyY", CameraShake::ShakeMode::OnlyY}, {"OnlyZ", CameraShake::ShakeMode::OnlyZ},
                     {"XY", CameraShake::ShakeMode::XY}, {"XZ", CameraShake::ShakeMode::XZ},
                     {"XYZ", CameraShake::ShakeMode::XYZ})

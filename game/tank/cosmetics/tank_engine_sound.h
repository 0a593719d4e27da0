#pragma once
// The tank's looping engine: its pitch rises with speed. Silent when the player turned sounds
// off or the clip is missing; player 2's stats switch it off so only one engine is heard.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

class TankEngineSound : public engine::Component {
  TREADFIRE_COMPONENT(TankEngineSound)
 public:
  static constexpr const char* kClip = "GameSounds/Sounds/TankEngine";
  static constexpr float kVolume = 0.4f;
  static constexpr float kTopSpeed = 2.1f;  // the pitch stops rising here
  static constexpr float kRestPitch = 0.5f;
  static constexpr float kPitchRange = 0.54f;

  engine::Weak<engine::AudioSource> m_sound;
  engine::Weak<engine::Rigidbody> m_rb2d;
  bool m_sound_volume = true;
  float m_current_speed = 0;
  float m_pitch = kRestPitch;

  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_disable() override;
  void update() override;

  static void fields(engine::Fields<TankEngineSound>&) {}

  static float pitch_for_speed(float speed);

 private:
  void start_engine();
};

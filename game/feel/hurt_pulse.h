#pragma once
// On a player's camera (beside its PostProcessing): when that player is hurt, the screen's
// edge pulses red and fades back to the normal vignette, and a short sound plays, so a hit
// on oneself is never missed in a busy fight.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class HurtPulse : public engine::Component {
  TREADFIRE_COMPONENT(HurtPulse)
 public:
  int m_player = 1;
  engine::Color m_color{0.85f, 0.05f, 0.02f, 1};
  float m_intensity = 0.8f;  // vignette opacity at the peak
  float m_seconds = 0.45f;   // back to normal after this
  std::string m_sound = "player_hurt";

  static void fields(engine::Fields<HurtPulse>& f) {
    f.add("m_player", &HurtPulse::m_player)
        .add("m_color", &HurtPulse::m_color)
        .add("m_intensity", &HurtPulse::m_intensity)
        .add("m_seconds", &HurtPulse::m_seconds)
        .add("m_sound", &HurtPulse::m_sound, engine::ResourceKind::Sound);
  }

  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  void hurt(int player);
  float strength() const { return strength_; }

 private:
  void apply();
  bool captured_ = false;
  engine::Color normal_color_;
  float normal_intensity_ = 0;
  float strength_ = 0;  // 1 at the hit, 0 when faded
};

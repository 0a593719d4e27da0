#pragma once
// On a tank: tints every sprite of it for a moment when a hit lands, so the player sees that
// a shot told. Hits of the kind in m_ignore (shots meant for the other side) and hits while
// the tank is immortal do not flash.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/events/callback_list.h"
#include "engine/core/weak.h"
#include "game/core/type_damage.h"
#include "game/damage/damage_type_names.h"

namespace engine {
class SpriteRenderer;
}

class HitFlash : public engine::Component {
  TREADFIRE_COMPONENT(HitFlash)
 public:
  engine::Color m_color{1, 0.45f, 0.45f, 1};
  float m_seconds = 0.09f;
  Dravo::TypeObjectDamage m_ignore = Dravo::TypeObjectDamage::PLAYER;

  static void fields(engine::Fields<HitFlash>& f) {
    f.add("m_color", &HitFlash::m_color).add("m_seconds", &HitFlash::m_seconds).add("m_ignore", &HitFlash::m_ignore);
  }

  void on_start() override;
  void on_enable() override;
  void on_disable() override;

  void flash();
  bool flashing() const { return flashing_; }

 private:
  struct Tinted {
    engine::Weak<engine::SpriteRenderer> sprite;
    engine::Color normal;
  };
  engine::Routine flash_routine();
  void restore();
  void subscribe();

  std::vector<Tinted> sprites_;
  engine::RoutineId routine_;
  engine::CallbackId subscription_ = 0;
  bool flashing_ = false;
};

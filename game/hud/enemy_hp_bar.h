#pragma once
// The bar of the enemy hit last: full on every hit, then fading out over m_max_time_hide
// seconds in steps of TIME_ITER.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Image;
}

class EnemyHpBar : public engine::Component {
  TREADFIRE_COMPONENT(EnemyHpBar)
 public:
  static constexpr float TIME_ITER = 0.2f;

  engine::Weak<engine::Image> m_hp_bar;        // "ImageEnemyHpBar", filled
  engine::Weak<engine::Image> m_shell_hp_bar;  // the frame, on this object
  float m_max_time_hide = 5;

  static void fields(engine::Fields<EnemyHpBar>& f) { f.add("m_max_time_hide", &EnemyHpBar::m_max_time_hide); }

  void SetHp(float health, float maximum);  // "EHP"

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Routine fade();
  void set_alpha(float a);
  engine::RoutineId fading_{};
};

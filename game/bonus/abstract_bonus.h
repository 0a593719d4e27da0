#pragma once
// A pickup a player tank collects once per life by driving over its trigger.
#include "engine/core/component.h"

class PlayerStatsScript;

class AbstractBonus : public engine::Component {
  TREADFIRE_COMPONENT(AbstractBonus)
 public:
  bool m_is_activate = false;  // already collected in this life

  // Called once, with the collecting tank's stats.
  virtual void player_collision(PlayerStatsScript& pl_script) = 0;

  void on_enable() override { m_is_activate = false; }
  void on_trigger_enter(engine::Collider& other) override;
};

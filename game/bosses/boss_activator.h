#pragma once
// The boss arena's entry: the first solid collider to come in shuts the gate behind it and
// starts the fight (in a two-player game both tanks are brought in together); the boss's
// death takes the activator and its gate away.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

class PlayerStatsScript;

class BossActivator : public engine::Component {
  TREADFIRE_COMPONENT(BossActivator)
 public:
  engine::Weak<engine::Object> m_gate;
  bool m_is_activate = false;
  std::vector<engine::Weak<PlayerStatsScript>> m_players;

  void BossDestroy();

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void fields(engine::Fields<BossActivator>&) {}

 private:
  void record_players();
};

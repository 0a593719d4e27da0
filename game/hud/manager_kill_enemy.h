#pragma once
// The kill counter of a level: shows the level's kills, keeps the total over all play and
// stores it when the level ends.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Text;
}

class ManagerKillEnemy : public engine::Component {
  TREADFIRE_COMPONENT(ManagerKillEnemy)
 public:
  bool m_is_hide_ui = false;  // write no text
  engine::Weak<engine::Text> m_text;
  int m_enemy_kill = 0;
  int m_enemy_kill_all = 0;

  static void fields(engine::Fields<ManagerKillEnemy>& f) { f.add("m_is_hide_ui", &ManagerKillEnemy::m_is_hide_ui); }

  void AddKill();  // "kill"
  void load();
  void save();

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override { save(); }

 private:
  void show();
};

/*
 * Declares a menu whose level handlers are stamped out by a macro, all passing their number to
 * select(), which keeps it in m_curr_load_level for load_level().
 */
#pragma once
// The older level-select menu: fourteen level buttons (animation-driven), each remembering its
// level; load_level starts it directly, without the shop.
#include "engine/assets/component_registry.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Animator;
}

class MainMenuManager : public engine::Component {
  TREADFIRE_COMPONENT(MainMenuManager)
 public:
  engine::Weak<engine::Animator> m_animator;
  int m_curr_load_level = -1;
  int m_progress_level = 1;

  int ProgressLevel() const { return m_progress_level; }

// Registered methods take no argument here, so each level needs a function of its own:
// level_3_select() calls select(3). Another level needs a line below and an entry in methods().
#define TREADFIRE_LEVEL_SELECT(n) \
  void level_##n##_select() { select(n); }
  TREADFIRE_LEVEL_SELECT(1) TREADFIRE_LEVEL_SELECT(2) TREADFIRE_LEVEL_SELECT(3) TREADFIRE_LEVEL_SELECT(4)
  TREADFIRE_LEVEL_SELECT(5) TREADFIRE_LEVEL_SELECT(6) TREADFIRE_LEVEL_SELECT(7) TREADFIRE_LEVEL_SELECT(8)
  TREADFIRE_LEVEL_SELECT(9) TREADFIRE_LEVEL_SELECT(10) TREADFIRE_LEVEL_SELECT(11) TREADFIRE_LEVEL_SELECT(12)
  TREADFIRE_LEVEL_SELECT(13) TREADFIRE_LEVEL_SELECT(14)
#undef TREADFIRE_LEVEL_SELECT

  static void methods(engine::Methods<MainMenuManager>& m);

  void select(int level);
  void load_level();
  void load_scene_tank_shop();

  void on_create() override;
};

/*
 * Fades the main menu through its canvas group's alpha, with one routine at a time for both
 * directions. The level and settings buttons start the fade-out before raising their callback; the
 * button for the other game raises its callback and leaves the menu showing.
 */
#include "game/menus/panel_main_menu.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"

void PanelMainMenu::on_create() {
  m_time_move = 0.3f;
  find_panel_parts(false);
  m_canvas_group = object().get_component<engine::CanvasGroup>();
  m_button_select_level = bind_once("Panel/ButtonSelectLevel", [this] {
    HidePanel();
    OnClickSelectLevel.invoke();
  });
  m_button_settings = bind_once("Panel/ButtonSettings", [this] {
    HidePanel();
    OnClickSettings.invoke();
  });
  m_button_dravo = bind("Panel/ButtonDravo", [this] { OnClickShowDravoPanel.invoke(); });
}

void PanelMainMenu::ShowPanel() {
  if (engine::Object* panel = m_panel.get()) panel->set_active(true);
  slide_in_armed();
  fade(true);
}

void PanelMainMenu::HidePanel() {
  disarm();
  fade(false);
}

void PanelMainMenu::fade(bool show) {
  // Without this an earlier fade-out could go on writing alpha and switch the panel off after it
  // was shown again.
  stop_routine(fade_);
  // Held weakly, because the panel may be destroyed before the tween ends.
  engine::Weak<engine::Object> panel = m_panel;
  engine::CanvasGroup* group = m_canvas_group;
  fade_ = start_routine(panel_tween(
      time(), m_time_move, TweenClock::kReal,
      [group, show](float t) {
        if (group) group->alpha = show ? t : 1 - t;
      },
      [panel, show] {
        // Only a finished fade-out deactivates the panel; doing it sooner would cut the fade
        // short.
        if (engine::Object* p = panel.get(); p && !show) p->set_active(false);
      }));
}

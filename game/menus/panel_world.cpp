/*
 * Runs one page of level buttons that slides as a whole. on_create() takes each button's level
 * from its object's name and wires it, and ShowPanel() sets the locks from the stored progress
 * before sliding in. A press on a level or on previous, next or exit first raises the matching
 * event and then slides the page out.
 */
#include "game/menus/panel_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/save_catalogue.h"
#include "game/menus/level_unlock.h"

void PanelWorld::on_create() {
  m_time_move = 0.5f;
  // The page itself slides; its buttons sit on it.
  m_panel = object().handle();
  if (engine::Object* list = object().find("PanelLevelButtons")) {
    for (std::size_t i = 0; i < list->child_count(); ++i) {
      engine::Object* child = list->child(i);
      std::optional<int> level = menus::level_number_from_name(child->name());
      auto* button = child->get_component<engine::Button>();
      // Skipping incomplete children keeps every pointer in m_buttons non-null, which
      // ButtonUpdate() relies on.
      if (!level || !button) {
        engine::log("PanelWorld: level button '" + child->name() + "' has " + (level ? "no Button" : "no level number") +
                    "; skipped");
        continue;
      }
      m_buttons.push_back({*level, button});
      // The page's highest level decides below whether the next button stays; it remains 0 when
      // the page has no usable level button.
      max_level_ = std::max(max_level_, *level);
      std::string number = std::to_string(*level);
      bind_once(list->name() + "/" + child->name(), [this, number] {
        OnLoadLevel.invoke(number);
        HidePanel();
      });
    }
  }
  // Exit, previous and next are each optional: a page without the object simply gets no handler
  // for it.
  if (object().find("ButtonExit")) bind_once("ButtonExit", [this] {
    OnHide.invoke(m_curr_world);
    HidePanel();
  });
  if (object().find("ButtonPrev")) bind_once("ButtonPrev", [this] {
    OnPrevWorld.invoke(m_curr_world);
    HidePanel();
  });
  if (engine::Object* next = object().find("ButtonNext")) {
    bind_once("ButtonNext", [this] {
      OnNextworld.invoke(m_curr_world);
      HidePanel();
    });
    if (!menus::next_world_open(max_level_, SaveCatalogue::progress_level(), m_curr_world)) next->set_active(false);
  }
}

// The page's own object is the panel, so its active flag gives the answer.
bool PanelWorld::isActivePanel() { return object().active_self(); }

void PanelWorld::ButtonUpdate() {
  int progress = SaveCatalogue::progress_level();
  for (BtnInfo& b : m_buttons) {
    bool open = menus::level_open(b.level, progress);
    b.button->set_interactable(open);
    // A locked level shows its lock instead of its number.
    if (engine::Object* lock = b.button->object().find("Lock")) lock->set_active(!open);
    if (engine::Object* label = b.button->object().find("Text")) label->set_active(open);
  }
}

void PanelWorld::ShowPanel() {
  // Progress may have grown since the page was last shown, so the locks are worked out again on
  // each showing.
  ButtonUpdate();
  object().set_active(true);
  slide_in();
}

void PanelWorld::HidePanel() { slide_out(); }

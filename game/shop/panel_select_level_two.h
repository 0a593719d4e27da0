/*
 * Declares a menu panel that holds its own tank list, a position in it and a chosen type, and
 * reports Back and Play through two callback lists.
 */
#pragma once
// Player 2's tank choice, shown by the shop before a two-player level: only owned, shown tanks.
#include <vector>

#include "engine/events/callback_list.h"
#include "game/panels/menu_panel.h"
#include "game/tank/tank_property.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PanelSelectLevelTwo : public MenuPanel {
  TREADFIRE_COMPONENT(PanelSelectLevelTwo)
 public:
  engine::CallbackList<> OnClickBack, OnClickToLoadLevel;
  engine::Image* m_image_avatar = nullptr;
  engine::Button *m_button_back = nullptr, *m_button_prev = nullptr, *m_button_next = nullptr, *m_button_play = nullptr,
                 *m_button_selected = nullptr;
  engine::Text *m_text_tank_name = nullptr, *m_text_selected = nullptr;
  // Compared with a tank's m_type, so it is not a position in the list.
  int m_tank_selected = 1;
  int m_curr_index_tank = 0;
  std::vector<TankPropertyShop> m_list_tank;

  void on_create() override;
  void ShowPanel() override;

  void InitTank();
  void UpdateAllShop();
  void UpdateAvatar();
  void UpdateTextTankName();
  void UpdateButtonSelected();

 private:
  void step(int delta);
  void choose();
  // The result points into m_list_tank, so it must not be kept across InitTank, which replaces the
  // list; it is null when the list is empty.
  TankPropertyShop* current();
};

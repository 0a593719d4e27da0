/*
 * Lets the player browse a list of tanks and store one of them under kTankSelected2. ShowPanel
 * rebuilds the list, shows the panel and then refreshes every part of it; step() moves the view
 * and refreshes again, while choose() alone stores a selection. The tank on view and the tank
 * selected are therefore separate: the first is an index into m_list_tank, the second a tank type.
 */
#include "game/shop/panel_select_level_two.h"

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/shop/shop_stock.h"
#include "game/tank/tank_property_json.h"

void PanelSelectLevelTwo::on_create() {
  find_panel_parts(false);
  const engine::Object& o = object();
  m_image_avatar = ui_parts::find<engine::Image>(o, "Panel/ImageAvatar", type_name());
  m_text_tank_name = ui_parts::find<engine::Text>(o, "Panel/TextTankName", type_name());
  m_text_selected = ui_parts::find<engine::Text>(o, "Panel/ButtonSelected/Text", type_name());
  m_button_back = bind_once("Panel/ButtonBack", [this] {
    OnClickBack.invoke();
    HidePanel();
  });
  // Play does not store the tank on view; the selection stays whatever choose() last stored.
  m_button_play = bind_once("Panel/ButtonPlay", [this] {
    OnClickToLoadLevel.invoke();
    HidePanel();
  });
  m_button_prev = bind("Panel/ButtonPrev", [this] { step(-1); });
  m_button_next = bind("Panel/ButtonNext", [this] { step(+1); });
  m_button_selected = bind("Panel/ButtonSelected", [this] { choose(); });
}

void PanelSelectLevelTwo::ShowPanel() {
  InitTank();
  MenuPanel::ShowPanel();
  UpdateAllShop();
}

void PanelSelectLevelTwo::InitTank() {
  // Without a stored key the member keeps the value it has, which is 1 at first.
  if (SaveLoadManager::HasKey(save_keys::kTankSelected2)) m_tank_selected = SaveLoadManager::GetInt(save_keys::kTankSelected2);
  shop::TankList list = shop::owned_tanks(TankPropertyJson::instance(runtime()), save_keys::kTankSelected2);
  m_list_tank = std::move(list.tanks);
  m_curr_index_tank = list.current;
}

TankPropertyShop* PanelSelectLevelTwo::current() {
  if (m_list_tank.empty()) return nullptr;
  // The list may have shrunk since the index was set: index 4 in a list of 3 goes back to 0, in
  // the member as well.
  if (m_curr_index_tank < 0 || m_curr_index_tank >= int(m_list_tank.size())) m_curr_index_tank = 0;
  return &m_list_tank[m_curr_index_tank];
}

void PanelSelectLevelTwo::UpdateAllShop() {
  UpdateAvatar();
  UpdateTextTankName();
  UpdateButtonSelected();
  bool browsing = m_list_tank.size() > 1;
  ui_parts::set_interactable(m_button_prev, browsing);
  ui_parts::set_interactable(m_button_next, browsing);
}

void PanelSelectLevelTwo::UpdateAvatar() {
  if (TankPropertyShop* t = current(); t && m_image_avatar) m_image_avatar->set_sprite(t->m_avatar);
}

void PanelSelectLevelTwo::UpdateTextTankName() {
  TankPropertyShop* t = current();
  // An empty list blanks the name, while the avatar and the select button's label keep what they
  // showed.
  ui_parts::set_text(m_text_tank_name, t ? t->m_name : std::string());
}

void PanelSelectLevelTwo::UpdateButtonSelected() {
  TankPropertyShop* t = current();
  if (!t) return;
  // Read again so that the label follows the stored choice even if it changed after InitTank.
  if (SaveLoadManager::HasKey(save_keys::kTankSelected2)) m_tank_selected = SaveLoadManager::GetInt(save_keys::kTankSelected2);
  if (t->m_type == m_tank_selected) {
    ui_parts::set_text(m_text_selected, engine::TextTable::of(runtime()).get("shop.ok"));
    ui_parts::set_color(m_text_selected, {0.421875f, 0.796875f, 0.37109375f, 1});
  } else {
    ui_parts::set_text(m_text_selected, engine::TextTable::of(runtime()).get("shop.select"));
    ui_parts::set_color(m_text_selected, {0.99609375f, 0.8828125f, 0.66015625f, 1});
  }
}

void PanelSelectLevelTwo::step(int delta) {
  int n = int(m_list_tank.size());
  if (n == 0) return;
  // In C++ the remainder of a negative number is negative, so n is added before the second
  // remainder. With 3 tanks, stepping back from 0 gives -1, then 2; stepping on from 2 gives 0.
  m_curr_index_tank = ((m_curr_index_tank + delta) % n + n) % n;
  UpdateAllShop();
}

void PanelSelectLevelTwo::choose() {
  TankPropertyShop* t = current();
  // Choosing the selected tank again costs no save.
  if (!t || t->m_type == m_tank_selected) return;
  m_tank_selected = t->m_type;
  SaveLoadManager::SetInt(save_keys::kTankSelected2, m_tank_selected);
  SaveLoadManager::save_all();
  UpdateButtonSelected();
}

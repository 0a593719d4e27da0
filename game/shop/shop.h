#pragma once
// The "tank_shop" scene's controller: wires the shop panel, the buy confirmation, the money
// offer and player 2's choice, and leaves for the menu or for the level held as the next scene.
#include "engine/assets/fields.h"
#include "engine/core/component.h"

class FadeImage;
class PanelShop;
class PanelBuyDialog;
class PanelAddMoney;
class PanelSelectLevelTwo;

class Shop : public engine::Component {
  TREADFIRE_COMPONENT(Shop)
 public:
  FadeImage* m_fade_image = nullptr;
  PanelShop* m_panel_shop = nullptr;
  PanelBuyDialog* m_panel_buy_dialog = nullptr;
  PanelAddMoney* m_panel_add_money = nullptr;
  PanelSelectLevelTwo* m_panel_select_level_two = nullptr;
  bool m_stop_escape = false;
  // A developer's option: fill the purse on entry, for trying the shop out. Off in the game.
  bool m_fill_purse_for_testing = false;

  static void fields(engine::Fields<Shop>& f) { f.add("m_fill_purse_for_testing", &Shop::m_fill_purse_for_testing); }

  void on_create() override;
  void on_start() override;
  void update() override;

  void GoToMenu();
  void Play();

 private:
  void LoadLevel();
};

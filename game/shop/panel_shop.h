#pragma once
// The tank shop's main panel: one tank of the table at a time with its picture, name, stats and
// step bars; unlock, choose and upgrade it, ask for more money, go back or start the level.
#include <functional>
#include <vector>

#include "engine/events/callback_list.h"
#include "game/panels/menu_panel.h"
#include "game/shop/shop_stock.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class PanelText;
namespace engine {
class TextTable;
}
class ProgressBarStateTank;

class PanelShop : public MenuPanel {
  TREADFIRE_COMPONENT(PanelShop)
 public:
  using Callback = std::function<void()>;

  engine::CallbackList<> OnClickToMenu, OnClickToLoadLevel;
  engine::CallbackList<int, int, Callback> OnBuyPanel;  // price, purse, what to do on "buy"
  engine::CallbackList<int, Callback> OnAddMoneyPanel;  // amount offered
  std::vector<TankPropertyShop> m_list_tank;
  int m_curr_index_tank = 0;
  int m_tank_selected = 1;

  void on_create() override;
  void ShowPanel() override;

  void InitTankProperty();
  void UpdateAllShop();
  void UpdateAvatar();
  void UpdateTextTankName();
  void UpdateTextMoney();
  void UpdateTextPanel();
  void UpdateProgressBarHealth();
  void UpdateProgressBarArmor();
  void UpdateProgressBarDamage();
  void UpdateProgressBarSpeed();
  void UpdateProgressBarReload();
  void UpdateInteractableButtonAdd();
  void UpdateButtonSelected();

  bool BuyParam(int price);
  void BuyTank();
  void BuyHealth();
  void BuyArmor();
  void BuySpeed();
  void BuyPower();
  void BuyReload();

  TankPropertyShop* current();

 private:
  engine::TextTable& texts();
  void buy_step(shop::Stat stat);
  void ask_step(shop::Stat stat);
  void step(int delta);
  void select_pressed();

  struct Widgets {
    engine::Image* avatar = nullptr;
    engine::Button *to_menu = nullptr, *prev = nullptr, *next = nullptr, *play = nullptr, *add_money = nullptr,
                   *buy_or_selected = nullptr;
    engine::Button* add[5] = {};
    ProgressBarStateTank* bar[5] = {};
    engine::Text *buy_label = nullptr, *name = nullptr, *money = nullptr;
    engine::Text* price[5] = {};        // on each add button: the next step's price
    engine::Object* cost = nullptr;     // a locked tank's price, shown above the unlock button
    engine::Text* cost_text = nullptr;
    PanelText* stats = nullptr;
  } w_;
  bool filled_ = false;
};

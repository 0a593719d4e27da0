/*
 * Holds both tank records, a pointer to the one on display and the widgets it is drawn into. The
 * click handlers either change that record or open the dialog, and the private on_ handlers finish
 * what the dialog confirms. on_create fills the records before on_start picks one, and on_destroy
 * takes back the subscriptions.
 */
#pragma once
// The two-tank upgrade screen: browse its two built-in tanks, unlock the second, buy health,
// armour, speed and reload steps and two extra weapons each, choose the active weapon and the
// tank. Its buy dialog talks to it through named events.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/events/callback_list.h"
#include "game/panels/ui_parts.h"
#include "game/shop/dialog_buy.h"
#include "game/shop/two_tank_stock.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine
class ProgressBarStateTank;
class WeaponBorder;

class TankShop : public engine::Component {
  TREADFIRE_COMPONENT(TankShop)
 public:
  using TankType = two_tank::TankType;
  using param_tank = two_tank::param_tank;
  static constexpr TankType LAST_TANK = two_tank::LAST_TANK;
  static constexpr std::string_view kSpriteFolder = "Sprites/TankShop";

  // Owns both records; m_curr_param_tank points into it, so entries must not be erased while the
  // screen lives.
  std::map<TankType, param_tank> m_param_tanks;
  // Null until the first ShowTank, which is why the handlers test it.
  param_tank* m_curr_param_tank = nullptr;
  // The number of the chosen tank, comparable with int(TankType). It can differ from the tank on
  // display.
  int m_tank_selected = 1;
  engine::Animator* m_animator = nullptr;
  // Sprite paths in a fixed order; on_create hands them out by index.
  std::vector<std::string> m_sprites;
  // Pictures for a weapon on offer and for one that cannot be bought yet.
  std::string m_plus_button_weapon, m_plus_button_weapon_disable;
  DialogBuy* m_dialog_buy = nullptr;

  void on_create() override;
  void on_start() override;
  void on_destroy() override;

  void button_exit_click();
  void button_prev_click();
  void button_next_click();
  void button_add_hp_click();
  void button_add_arm_click();
  void button_add_speed_click();
  void button_add_reload_click();
  void button_weapon_1_click();
  void button_weapon_2_click();
  void button_weapon_3_click();
  void button_buy_or_selected_click();

  void RefreshAll();
  void ShowTank(TankType type);

 private:
  // Pointers found once in on_create and not owned here.
  struct Widgets {
    engine::Text* gold = nullptr;
    ProgressBarStateTank *hp = nullptr, *arm = nullptr, *speed = nullptr, *reload = nullptr;
    engine::Text* name = nullptr;
    engine::Image* tank = nullptr;
    engine::Button *prev = nullptr, *next = nullptr, *add_hp = nullptr, *add_arm = nullptr, *add_speed = nullptr,
                   *add_reload = nullptr, *buy_or_select = nullptr, *exit = nullptr;
    engine::Image* weapon_image[3] = {nullptr, nullptr, nullptr};
    WeaponBorder* weapon_border[3] = {nullptr, nullptr, nullptr};
    // Index 0 stays null.
    engine::Button* weapon_button[3] = {nullptr, nullptr, nullptr};
    engine::Text* buy_label = nullptr;
  };

  void connect(engine::Button* button, void (TankShop::*method)());
  // Does nothing when the state is already the wanted one, which listening_ records.
  void listen(bool on);
  void UpdateGold();
  void UpdateWeaponImages();
  void UpdateButtons();
  void OpenDialog(DialogBuy::State state, int price);
  void HideDialog();
  // Tries the purchase and closes the dialog whatever the outcome.
  void Buy(two_tank::Goods goods, int price);

  void on_unlock();
  void on_hide();
  void on_buy_hp();
  void on_buy_arm();
  void on_buy_speed();
  void on_buy_reload();
  void on_buy_weapon_2();
  void on_buy_weapon_3();

  Widgets w_;
  ui_parts::Clicks clicks_;
  bool listening_ = false;
};

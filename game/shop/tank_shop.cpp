/*
 * Keeps one current tank record and redraws the whole screen from it after a tank switch, a
 * purchase, a weapon change or a new choice. on_create has to run first: it looks up the widgets,
 * loads both tanks and gives them their pictures, and on_start then shows the chosen one. Pressing
 * an add button or an unowned weapon opens the buy dialog with a state and a price. The dialog
 * answers with a named event, which leads through Buy to two_tank::buy.
 */
#include "game/shop/tank_shop.h"

#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/panels/ui_parts.h"
#include "game/shop/progress_bar_state_tank.h"
#include "game/shop/weapon_border.h"

namespace {

constexpr std::string_view kOwner = "TankShop";
using two_tank::Goods;
using State = DialogBuy::State;

// The event each dialog state sends, and this screen's handler of it.
struct Listener {
  std::string_view event;
  void (TankShop::*handler)();
};

// Read back from the dialog, not worked out again, so the charge is the figure OpenDialog put
// there. Gives 0 without a dialog.
int dialog_price(const DialogBuy* d) { return d ? d->Price() : 0; }

}  // namespace

// The stored callback captures this, so on_destroy has to drop clicks_ before the screen goes
// away.
void TankShop::connect(engine::Button* button, void (TankShop::*method)()) {
  clicks_.add(button, [this, method] { (this->*method)(); });
}

void TankShop::on_create() {
  const engine::Object& root = object();
  auto find_text = [&](std::string_view p) { return ui_parts::find<engine::Text>(root, p, kOwner); };
  auto find_button = [&](std::string_view p) { return ui_parts::find<engine::Button>(root, p, kOwner); };
  auto find_bar = [&](std::string_view p) { return ui_parts::find<ProgressBarStateTank>(root, p, kOwner); };
  w_.gold = find_text("PanelMenu/TextGold");
  w_.hp = find_bar("PanelMenu/Panel5StepsHP");
  w_.arm = find_bar("PanelMenu/Panel5StepsArm");
  w_.speed = find_bar("PanelMenu/Panel2StepsSpeed");
  w_.reload = find_bar("PanelMenu/Panel2StepsReload");
  w_.name = find_text("PanelMenu/TextTankName");
  w_.tank = ui_parts::find<engine::Image>(root, "PanelMenu/ImageTank", kOwner);
  w_.prev = find_button("PanelMenu/ButtonPrev");
  w_.next = find_button("PanelMenu/ButtonNext");
  w_.add_hp = find_button("PanelMenu/ButtonAddHP");
  w_.add_arm = find_button("PanelMenu/ButtonAddArm");
  w_.add_speed = find_button("PanelMenu/ButtonAddSpeed");
  w_.add_reload = find_button("PanelMenu/ButtonAddReload");
  w_.buy_or_select = find_button("PanelMenu/ButtonBuyOrSelected");
  w_.buy_label = find_text("PanelMenu/ButtonBuyOrSelected/Text");
  w_.exit = find_button("PanelMenu/ButtonExit");
  // Object names count from 1, the arrays from 0: i = 2 looks up PanelMenu/ImWeapon3. The same
  // object is searched for the picture, the border and the button.
  for (int i = 0; i < 3; ++i) {
    std::string path = "PanelMenu/ImWeapon" + std::to_string(i + 1);
    w_.weapon_image[i] = ui_parts::find<engine::Image>(root, path, kOwner);
    w_.weapon_border[i] = ui_parts::find<WeaponBorder>(root, path, kOwner);
    // Slot 0 stays null, as the refresh never switches the button of weapon 1 on or off.
    if (i > 0) w_.weapon_button[i] = find_button(path);
  }
  // The pictures the scene puts on weapons 2 and 3 double as the plus and the disabled plus. They
  // must be taken here, before the first refresh draws over them.
  if (w_.weapon_image[1]) m_plus_button_weapon = w_.weapon_image[1]->sprite;
  if (w_.weapon_image[2]) m_plus_button_weapon_disable = w_.weapon_image[2]->sprite;
  m_animator = object().get_component<engine::Animator>();
  m_dialog_buy = ui_parts::find<DialogBuy>(root, "PanelBuy", kOwner);

  connect(w_.exit, &TankShop::button_exit_click);
  connect(w_.prev, &TankShop::button_prev_click);
  connect(w_.next, &TankShop::button_next_click);
  connect(w_.add_hp, &TankShop::button_add_hp_click);
  connect(w_.add_arm, &TankShop::button_add_arm_click);
  connect(w_.add_speed, &TankShop::button_add_speed_click);
  connect(w_.add_reload, &TankShop::button_add_reload_click);
  connect(w_.buy_or_select, &TankShop::button_buy_or_selected_click);
  connect(w_.weapon_button[1], &TankShop::button_weapon_2_click);
  connect(w_.weapon_button[2], &TankShop::button_weapon_3_click);
  if (engine::Button* first = find_button("PanelMenu/ImWeapon1")) connect(first, &TankShop::button_weapon_1_click);
  listen(true);

  UpdateGold();
  // Without a stored choice the default 1 stays.
  if (SaveLoadManager::HasKey(save_keys::kTankSelected)) m_tank_selected = SaveLoadManager::GetInt(save_keys::kTankSelected);
  for (TankType type : {TankType::TANK_1, TankType::TANK_2}) {
    param_tank tank = two_tank::make_tank(type);
    // Replaces just the fields whose keys are stored, so it needs a freshly made tank that already
    // has its prices and defaults.
    tank.load();
    m_param_tanks[type] = std::move(tank);
  }
  // Set after load, so a stored 0 cannot lock the first tank.
  m_param_tanks[TankType::TANK_1].m_is_buy = true;

  std::string folder(kSpriteFolder);
  // The order matters, because the assignments below pick by index: 0 and 1 are the tanks, 2 to 4
  // the first tank's weapons, 5 to 7 the second's.
  for (const char* name : {"Tank_1_avatar", "Tank_2_avatar", "Bullet_1_avatar", "Bullet_2_avatar", "Bullet_3_avatar",
                           "Bullet_4_avatar", "Bullet_5_avatar", "Bullet_6_avatar"})
    m_sprites.push_back(folder + "/" + name);
  param_tank& t1 = m_param_tanks[TankType::TANK_1];
  param_tank& t2 = m_param_tanks[TankType::TANK_2];
  t1.m_image_tank = m_sprites[0];
  t2.m_image_tank = m_sprites[1];
  t1.m_image_bullet_1 = m_sprites[2];
  t1.m_image_bullet_2 = m_sprites[3];
  t1.m_image_bullet_3 = m_sprites[4];
  t2.m_image_bullet_1 = m_sprites[5];
  t2.m_image_bullet_2 = m_sprites[6];
  t2.m_image_bullet_3 = m_sprites[7];
}

// Click callbacks and messenger listeners both point at this object, so both have to be undone
// here.
void TankShop::on_destroy() {
  clicks_.clear();
  listen(false);
}

// One table serves adding and removing, so a new event needs a single entry and is always removed
// with the same handler it was added with.
void TankShop::listen(bool on) {
  static constexpr Listener kListeners[] = {
      {"unlock_curr_tank", &TankShop::on_unlock},       {"hide_panel_buy", &TankShop::on_hide},
      {"buy_hp_curr_tank", &TankShop::on_buy_hp},       {"buy_arm_curr_tank", &TankShop::on_buy_arm},
      {"buy_speed_curr_tank", &TankShop::on_buy_speed}, {"buy_reload_curr_tank", &TankShop::on_buy_reload},
      {"buy_weapon_2_curr_tank", &TankShop::on_buy_weapon_2}, {"buy_weapon_3_curr_tank", &TankShop::on_buy_weapon_3},
  };
  // Repeating a call changes nothing. A second registration would otherwise run Buy twice for one
  // event.
  if (on == listening_) return;
  listening_ = on;
  auto& m = runtime().messenger();
  for (const Listener& l : kListeners) {
    if (on) m.add_listener(l.event, this, l.handler);
    else m.remove_listener(l.event, this, l.handler);
  }
}

void TankShop::on_start() {
  // A stored number other than 2 falls back to the first tank.
  ShowTank(m_tank_selected == 2 ? TankType::TANK_2 : TankType::TANK_1);
}

void TankShop::ShowTank(TankType type) {
  // Points into a std::map, whose elements keep their address when others are added, so the
  // pointer holds as long as the entry is not erased.
  m_curr_param_tank = &m_param_tanks[type];
  RefreshAll();
}

void TankShop::UpdateGold() {
  // With no stored purse the label keeps the text it already has.
  if (SaveLoadManager::HasKey(save_keys::kMoney)) ui_parts::set_text(w_.gold, std::to_string(SaveCatalogue::money()));
}

// The order counts: UpdateWeaponImages draws the weapons by ownership, and UpdateButtons, coming
// last, overrides that for a locked tank. Before the first ShowTank there is no tank and nothing
// happens.
void TankShop::RefreshAll() {
  if (!m_curr_param_tank) return;
  const param_tank& t = *m_curr_param_tank;
  ui_parts::set_text(w_.name, t.m_name);
  if (w_.tank) w_.tank->set_sprite(t.m_image_tank);
  UpdateWeaponImages();
  if (w_.hp) w_.hp->set_progress(t.m_hp);
  if (w_.arm) w_.arm->set_progress(t.m_arm);
  if (w_.speed) w_.speed->set_progress(t.m_speed);
  if (w_.reload) w_.reload->set_progress(t.m_reload);
  ui_parts::set_interactable(w_.prev, t.m_tank_type != TankType::TANK_1);
  ui_parts::set_interactable(w_.next, t.m_tank_type != LAST_TANK);
  // All borders go off first, so at most one is lit after a weapon or tank change.
  for (WeaponBorder* b : w_.weapon_border)
    if (b) b->set_visible(false);
  // m_bullet can come from the save, so its range is tested before it serves as an index.
  if (t.m_bullet >= 0 && t.m_bullet <= 2 && w_.weapon_border[t.m_bullet]) w_.weapon_border[t.m_bullet]->set_visible(true);
  engine::TextTable& texts = engine::TextTable::of(runtime());
  // A locked tank offers the unlock. For an owned one the number decides: with m_tank_selected =
  // 2, TANK_2 shows shop.selected and TANK_1 shows shop.select.
  if (!t.m_is_buy) ui_parts::set_text(w_.buy_label, texts.get("shop.unlock"));
  else ui_parts::set_text(w_.buy_label, texts.get(int(t.m_tank_type) == m_tank_selected ? "shop.selected" : "shop.select"));
  UpdateButtons();
}

// Expects a current tank, which RefreshAll has tested. The two ownership bits of m_bullet_buy pick
// the pictures of weapons 2 and 3.
void TankShop::UpdateWeaponImages() {
  const param_tank& t = *m_curr_param_tank;
  auto image = [&](int i, const std::string& sprite) {
    if (w_.weapon_image[i]) w_.weapon_image[i]->set_sprite(sprite);
  };
  image(0, t.m_image_bullet_1);
  // Both start enabled, because the tank shown before may have left them off.
  ui_parts::set_interactable(w_.weapon_button[1], true);
  ui_parts::set_interactable(w_.weapon_button[2], true);
  switch (t.m_bullet_buy) {
    // Neither is owned. Weapon 3 waits for weapon 2, so it wears the disabled picture and cannot
    // be pressed.
    case 0:
      image(1, m_plus_button_weapon);
      image(2, m_plus_button_weapon_disable);
      ui_parts::set_interactable(w_.weapon_button[2], false);
      break;
    // Weapon 2 is owned, which puts weapon 3 on offer.
    case 1:
      image(1, t.m_image_bullet_2);
      image(2, m_plus_button_weapon);
      break;
    // Just bit 1 is set: weapon 3 is owned and weapon 2 is still for sale.
    case 2:
      image(1, m_plus_button_weapon);
      image(2, t.m_image_bullet_3);
      break;
    // Normally 3, both owned.
    default:
      image(1, t.m_image_bullet_2);
      image(2, t.m_image_bullet_3);
      break;
  }
}

// Ownership sets the add buttons first, and the limit tests after it can just switch them off. A
// locked tank below its limits therefore stays disabled.
void TankShop::UpdateButtons() {
  const param_tank& t = *m_curr_param_tank;
  for (engine::Button* b : {w_.add_hp, w_.add_arm, w_.add_speed, w_.add_reload}) ui_parts::set_interactable(b, t.m_is_buy);
  if (!t.m_is_buy) {
    // Over what UpdateWeaponImages set: a locked tank's weapons cannot be bought.
    for (int i = 1; i < 3; ++i) {
      if (w_.weapon_image[i]) w_.weapon_image[i]->set_sprite(m_plus_button_weapon_disable);
      ui_parts::set_interactable(w_.weapon_button[i], false);
    }
  }
  // With m_hp = 4 the button stays on for the fifth step; with 5 it goes off.
  if (!two_tank::can_add_hp(t)) ui_parts::set_interactable(w_.add_hp, false);
  if (!two_tank::can_add_arm(t)) ui_parts::set_interactable(w_.add_arm, false);
  if (!two_tank::can_add_speed(t)) ui_parts::set_interactable(w_.add_speed, false);
  if (!two_tank::can_add_reload(t)) ui_parts::set_interactable(w_.add_reload, false);
}

// The state tells the dialog what is being bought, and the price stays in it until the purchase
// event reads it back.
void TankShop::OpenDialog(DialogBuy::State state, int price) {
  if (!m_dialog_buy) return;
  // Shown first, so a dialog that was never open has found its widgets.
  if (m_animator) m_animator->play("PanelBuyShow");
  else m_dialog_buy->object().set_active(true);
  m_dialog_buy->set_StateBuy(state);
  m_dialog_buy->set_Price(price);
}

// Mirrors OpenDialog: with an animator the clip does the hiding, otherwise the object is switched
// off directly.
void TankShop::HideDialog() {
  if (m_animator) m_animator->play("PanelBuyHide");
  else if (m_dialog_buy) m_dialog_buy->object().set_active(false);
}

void TankShop::button_exit_click() { runtime().load_scene("menu"); }

void TankShop::button_prev_click() {
  // Spelled out for two tanks; a third would need changes here, in button_next_click and in
  // on_start.
  if (m_curr_param_tank && m_curr_param_tank->m_tank_type == TankType::TANK_2) ShowTank(TankType::TANK_1);
}

void TankShop::button_next_click() {
  if (m_curr_param_tank && m_curr_param_tank->m_tank_type == TankType::TANK_1) ShowTank(TankType::TANK_2);
}

// Nothing is paid here; that waits for the dialog's event. The price grows with the steps taken:
// the first tank at m_hp = 2 asks 10 * (2 + 1) = 30.
void TankShop::button_add_hp_click() {
  if (m_curr_param_tank && two_tank::can_add_hp(*m_curr_param_tank))
    OpenDialog(State::BUY_HP, two_tank::price_hp(*m_curr_param_tank));
}
void TankShop::button_add_arm_click() {
  if (m_curr_param_tank && two_tank::can_add_arm(*m_curr_param_tank))
    OpenDialog(State::BUY_ARM, two_tank::price_arm(*m_curr_param_tank));
}
void TankShop::button_add_speed_click() {
  if (m_curr_param_tank && two_tank::can_add_speed(*m_curr_param_tank))
    OpenDialog(State::BUY_SPEED, two_tank::price_speed(*m_curr_param_tank));
}
void TankShop::button_add_reload_click() {
  if (m_curr_param_tank && two_tank::can_add_reload(*m_curr_param_tank))
    OpenDialog(State::BUY_RELOAD, two_tank::price_reload(*m_curr_param_tank));
}

// Weapon 1 has no ownership bit and no price, so it becomes active without a test or a dialog.
void TankShop::button_weapon_1_click() {
  if (!m_curr_param_tank) return;
  two_tank::set_weapon(*m_curr_param_tank, 0);
  RefreshAll();
}

// An owned weapon becomes active at once, an unowned one is offered in the dialog.
void TankShop::button_weapon_2_click() {
  if (!m_curr_param_tank) return;
  if (two_tank::owns_weapon_2(*m_curr_param_tank)) {
    two_tank::set_weapon(*m_curr_param_tank, 1);
    RefreshAll();
  } else {
    OpenDialog(State::BUY_WEAPON_2, two_tank::price_weapon_2(*m_curr_param_tank));
  }
}

// Weapon 3 costs three times the weapon price: 3 * 40 = 120 on the first tank, 3 * 3000 = 9000 on
// the second.
void TankShop::button_weapon_3_click() {
  if (!m_curr_param_tank) return;
  if (two_tank::owns_weapon_3(*m_curr_param_tank)) {
    two_tank::set_weapon(*m_curr_param_tank, 2);
    RefreshAll();
  } else {
    OpenDialog(State::BUY_WEAPON_3, two_tank::price_weapon_3(*m_curr_param_tank));
  }
}

// One button with two roles: it offers a locked tank for sale and chooses an owned one. Unlocking
// does not choose, so that takes a second press.
void TankShop::button_buy_or_selected_click() {
  if (!m_curr_param_tank) return;
  param_tank& t = *m_curr_param_tank;
  if (!t.m_is_buy) {
    OpenDialog(State::BUY_TANK, t.m_price_tank);
    return;
  }
  // Choosing the same tank again would just repeat the save.
  if (int(t.m_tank_type) == m_tank_selected) return;
  m_tank_selected = int(t.m_tank_type);
  SaveLoadManager::SetInt(save_keys::kTankSelected, m_tank_selected);
  SaveLoadManager::save_all();
  RefreshAll();
}

// A refused purchase changes neither tank nor purse, so the redraw is left out. The dialog closes
// in both cases.
void TankShop::Buy(Goods goods, int price) {
  if (m_curr_param_tank && two_tank::buy(*m_curr_param_tank, goods, price)) {
    RefreshAll();
    UpdateGold();
  }
  HideDialog();
}

void TankShop::on_unlock() { Buy(Goods::TANK, dialog_price(m_dialog_buy)); }
void TankShop::on_hide() { HideDialog(); }
void TankShop::on_buy_hp() { Buy(Goods::HP, dialog_price(m_dialog_buy)); }
void TankShop::on_buy_arm() { Buy(Goods::ARM, dialog_price(m_dialog_buy)); }
void TankShop::on_buy_speed() { Buy(Goods::SPEED, dialog_price(m_dialog_buy)); }
void TankShop::on_buy_reload() { Buy(Goods::RELOAD, dialog_price(m_dialog_buy)); }
void TankShop::on_buy_weapon_2() { Buy(Goods::WEAPON_2, dialog_price(m_dialog_buy)); }
void TankShop::on_buy_weapon_3() { Buy(Goods::WEAPON_3, dialog_price(m_dialog_buy)); }

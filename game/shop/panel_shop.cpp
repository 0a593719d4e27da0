/*
 * Holds a position in a list of tanks and redraws the widgets from the entry at that position.
 * Setup finds the widgets and binds the buttons, and the first show fills the list from the table
 * and the saves. Browsing, buying and choosing then change the position, the entry or the saves,
 * and call the redraw methods that depend on the change. A confirmed purchase makes a round trip:
 * price and purse go out through OnBuyPanel, and money is spent when the listener runs the
 * callback it was given. The shop functions decide and store each purchase, so the widgets here
 * follow their result.
 */
#include "game/shop/panel_shop.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/panels/panel_text.h"
#include "game/shop/progress_bar_state_tank.h"
#include "game/tank/tank_property_json.h"

namespace {

using shop::Stat;

// Widget suffixes in the order of shop::Stat.
constexpr const char* kAddButtons[] = {"Panel/ButtonAddHP", "Panel/ButtonAddArm", "Panel/ButtonAddSpeed",
                                       "Panel/ButtonAddPower", "Panel/ButtonAddReload"};
constexpr const char* kBars[] = {"Panel/PanelProgressBarHP", "Panel/PanelProgressBarArm", "Panel/PanelProgressBarSpeed",
                                 "Panel/PanelProgressBarPower", "Panel/PanelProgressBarReload"};

// The enum value is the index into the name tables and the five-element widget arrays, so a new or
// reordered Stat needs all of them changed together.
int index_of(Stat s) { return int(s); }

}  // namespace

engine::TextTable& PanelShop::texts() { return engine::TextTable::of(runtime()); }

// Looks up each widget once and keeps plain pointers for the redraw methods. It does not read the
// tank list, which is still empty at this point.
void PanelShop::on_create() {
  find_panel_parts(false);
  const engine::Object& o = object();
  w_.avatar = ui_parts::find<engine::Image>(o, "Panel/ImageAvatar", type_name());
  w_.name = ui_parts::find<engine::Text>(o, "Panel/TextTankName", type_name());
  w_.money = ui_parts::find<engine::Text>(o, "Panel/TextMoney", type_name());
  w_.buy_label = ui_parts::find<engine::Text>(o, "Panel/ButtonBuyOrSelected/Text", type_name());
  w_.stats = ui_parts::find<PanelText>(o, "Panel/PanelText", type_name());
  for (Stat s : shop::kAllStats) w_.bar[index_of(s)] = ui_parts::find<ProgressBarStateTank>(o, kBars[index_of(s)], type_name());
  // Prices on the buttons and the unlock cost are this screen's own additions: optional.
  for (Stat s : shop::kAllStats)
    if (engine::Object* t = o.find(std::string(kAddButtons[index_of(s)]) + "/TextPrice"))
      w_.price[index_of(s)] = t->get_component<engine::Text>();
  w_.cost = o.find("Panel/Cost");
  if (engine::Object* t = o.find("Panel/Cost/TextCost")) w_.cost_text = t->get_component<engine::Text>();

  // Listeners hear of the click before the panel hides, so whatever they open or start comes
  // first.
  w_.to_menu = bind_once("Panel/ButtonToMenu", [this] {
    OnClickToMenu.invoke();
    HidePanel();
  });
  w_.play = bind_once("Panel/ButtonPlay", [this] {
    OnClickToLoadLevel.invoke();
    HidePanel();
  });
  w_.prev = bind("Panel/ButtonPrev", [this] { step(-1); });
  w_.next = bind("Panel/ButtonNext", [this] { step(+1); });
  // The stat is captured by value, so each button keeps its own one after the loop has moved on.
  for (Stat s : shop::kAllStats) w_.add[index_of(s)] = bind(kAddButtons[index_of(s)], [this, s] { ask_step(s); });
  w_.buy_or_selected = bind("Panel/ButtonBuyOrSelected", [this] { select_pressed(); });
  w_.add_money = bind("Panel/ButtonAddMoney", [this] { OnAddMoneyPanel.invoke(SaveCatalogue::add_money(), nullptr); });
}

// The list is filled on the first show alone. Later shows reuse the entries and their upgrades,
// while the purse and the selected tank are read again from the saves.
void PanelShop::ShowPanel() {
  if (!filled_) InitTankProperty();
  // Shown first: the widgets below the panel find their parts when it first becomes active.
  MenuPanel::ShowPanel();
  UpdateAllShop();
}

// Puts an index outside the list back to 0 and returns a pointer into the vector, good until the
// list is filled again. Null means the list is empty, and callers test for that.
TankPropertyShop* PanelShop::current() {
  if (m_list_tank.empty()) return nullptr;
  if (m_curr_index_tank < 0 || m_curr_index_tank >= int(m_list_tank.size())) m_curr_index_tank = 0;
  return &m_list_tank[m_curr_index_tank];
}

void PanelShop::InitTankProperty() {
  filled_ = true;
  // Without a saved choice m_tank_selected keeps its initial 1, the same default the list builder
  // uses for its own lookup.
  if (SaveLoadManager::HasKey(save_keys::kTankSelected)) m_tank_selected = SaveLoadManager::GetInt(save_keys::kTankSelected);
  shop::TankList list = shop::shop_tanks(TankPropertyJson::instance(runtime()), save_keys::kTankSelected);
  m_list_tank = std::move(list.tanks);
  // This is a position among the tanks that are not hidden, not a tank type, so the two numbers
  // can differ.
  m_curr_index_tank = list.current;
}

void PanelShop::UpdateAllShop() {
  UpdateAvatar();
  UpdateTextTankName();
  UpdateTextMoney();
  UpdateTextPanel();
  UpdateProgressBarHealth();
  UpdateProgressBarArmor();
  UpdateProgressBarDamage();
  UpdateProgressBarSpeed();
  UpdateProgressBarReload();
  UpdateInteractableButtonAdd();
  UpdateButtonSelected();
  // An empty list leaves nothing to browse.
  bool browsing = m_list_tank.size() > 1;
  // With a single tank a step would wrap round to the same one, so the arrows need at least two.
  ui_parts::set_interactable(w_.prev, browsing);
  ui_parts::set_interactable(w_.next, browsing);
  ui_parts::set_interactable(w_.buy_or_selected, !m_list_tank.empty());
}

void PanelShop::UpdateAvatar() {
  // With no tank the last picture stays, whereas the name below is cleared.
  if (TankPropertyShop* t = current(); t && w_.avatar) w_.avatar->set_sprite(t->m_avatar);
}

void PanelShop::UpdateTextTankName() {
  TankPropertyShop* t = current();
  ui_parts::set_text(w_.name, t ? t->m_name : std::string());
}

void PanelShop::UpdateTextMoney() { ui_parts::set_text(w_.money, std::to_string(SaveCatalogue::money())); }

void PanelShop::UpdateTextPanel() {
  TankPropertyShop* t = current();
  if (!t || !w_.stats) return;
  w_.stats->SetHp(std::to_string(t->getHP()));
  w_.stats->SetArm(std::to_string(t->getArmor()));
  w_.stats->SetSpeed(std::to_string(t->getSpeed()));
  w_.stats->SetPower(std::to_string(t->getDamage()));
  w_.stats->SetReload(std::to_string(t->getReload()));
}

namespace {
// A missing tank draws an empty bar, and a missing bar is skipped.
void show_bar(ProgressBarStateTank* bar, TankPropertyShop* t, Stat s) {
  if (bar) bar->set_progress(t ? shop::steps(*t, s) : 0);
}
}  // namespace

void PanelShop::UpdateProgressBarHealth() { show_bar(w_.bar[index_of(Stat::HEALTH)], current(), Stat::HEALTH); }
void PanelShop::UpdateProgressBarArmor() { show_bar(w_.bar[index_of(Stat::ARMOR)], current(), Stat::ARMOR); }
void PanelShop::UpdateProgressBarDamage() { show_bar(w_.bar[index_of(Stat::DAMAGE)], current(), Stat::DAMAGE); }
void PanelShop::UpdateProgressBarSpeed() { show_bar(w_.bar[index_of(Stat::SPEED)], current(), Stat::SPEED); }
void PanelShop::UpdateProgressBarReload() { show_bar(w_.bar[index_of(Stat::RELOAD)], current(), Stat::RELOAD); }

// Ownership and the step cap decide whether a button works. The purse is not looked at, so a step
// the player cannot afford can still be pressed and is refused at payment.
void PanelShop::UpdateInteractableButtonAdd() {
  TankPropertyShop* t = current();
  for (Stat s : shop::kAllStats) {
    ui_parts::set_interactable(w_.add[index_of(s)], t && shop::can_add(*t, s));
    if (!t) continue;
    // The label depends on the cap alone, so a locked tank still shows its prices. Health with 5
    // steps shows "+" and the next price, and with 6 it shows the "shop.max" text.
    bool capped = shop::steps(*t, s) >= shop::step_cap(s);
    ui_parts::set_text(w_.price[index_of(s)], capped ? texts().get("shop.max") : "+" + std::to_string(shop::next_step_price(*t, s)));
  }
}

// Draws one of three states: locked, owned and selected, or owned only. Ownership is tested first,
// so a locked tank never shows as selected even if its type matches the saved one.
void PanelShop::UpdateButtonSelected() {
  TankPropertyShop* t = current();
  if (!t) {
    ui_parts::set_text(w_.buy_label, "");
    return;
  }
  if (SaveLoadManager::HasKey(save_keys::kTankSelected)) m_tank_selected = SaveLoadManager::GetInt(save_keys::kTankSelected);
  ui_parts::set_active(w_.cost, !t->m_is_buy);
  ui_parts::set_text(w_.cost_text, std::to_string(t->m_cost));
  if (!t->m_is_buy) {
    ui_parts::set_text(w_.buy_label, texts().get("shop.unlock"));
    ui_parts::set_color(w_.buy_label, {0.9609375f, 0.5f, 0.5f, 1});
  } else if (t->m_type == m_tank_selected) {
    ui_parts::set_text(w_.buy_label, texts().get("shop.ok"));
    ui_parts::set_color(w_.buy_label, {0.421875f, 0.796875f, 0.37109375f, 1});
  } else {
    ui_parts::set_text(w_.buy_label, texts().get("shop.select"));
    ui_parts::set_color(w_.buy_label, {0.99609375f, 0.8828125f, 0.66015625f, 1});
  }
}

void PanelShop::step(int delta) {
  int n = int(m_list_tank.size());
  if (n == 0) return;
  // The remainder of a negative number is negative in C++, so n is added before the second
  // remainder. With 5 tanks, going back from 0 gives (-1 + 5) % 5 = 4, and going on from 4 gives
  // 0.
  m_curr_index_tank = ((m_curr_index_tank + delta) % n + n) % n;
  UpdateAllShop();
}

// Opens the question and spends nothing. The price sent is for display: shop::buy_step works it
// out again and checks the purse when the answer comes.
void PanelShop::ask_step(Stat s) {
  TankPropertyShop* t = current();
  if (!t) return;
  // The type is kept instead of the pointer, because it still identifies the tank if the position
  // or the list changes meanwhile.
  int type = t->m_type;
  OnBuyPanel.invoke(shop::next_step_price(*t, s), SaveCatalogue::money(), [this, s, type] {
    // The dialog may outlive a change of the tank on show: buy for the tank it was opened for.
    if (current() && current()->m_type == type) buy_step(s);
  });
}

// An owned tank is chosen at once and for free, a locked one goes through the purchase question,
// and the tank already chosen does nothing.
void PanelShop::select_pressed() {
  TankPropertyShop* t = current();
  if (!t) return;
  if (t->m_is_buy) {
    if (t->m_type == m_tank_selected) return;
    m_tank_selected = t->m_type;
    shop::choose(*t);
    UpdateInteractableButtonAdd();
    UpdateButtonSelected();
    return;
  }
  int type = t->m_type;
  OnBuyPanel.invoke(t->m_cost, SaveCatalogue::money(), [this, type] {
    if (current() && current()->m_type == type) BuyTank();
  });
}

// Takes the price from the purse and touches no tank or widget.
bool PanelShop::BuyParam(int price) { return shop::pay(price); }

// The pointer leads into m_list_tank, so the counter raised by shop::buy_step is what the redraws
// below read. A refusal returns early and leaves the widgets as they were.
void PanelShop::buy_step(Stat s) {
  TankPropertyShop* t = current();
  if (!t || !shop::buy_step(*t, s)) return;
  UpdateTextMoney();
  switch (s) {
    case Stat::HEALTH: UpdateProgressBarHealth(); break;
    case Stat::ARMOR: UpdateProgressBarArmor(); break;
    case Stat::SPEED: UpdateProgressBarSpeed(); break;
    case Stat::DAMAGE: UpdateProgressBarDamage(); break;
    case Stat::RELOAD: UpdateProgressBarReload(); break;
  }
  UpdateTextPanel();
  // The step just bought may have reached the cap or changed the next price, so the button and its
  // label are worked out again.
  UpdateInteractableButtonAdd();
}

// Unlocking does not select the tank: unless its type is already the saved one, the label turns to
// "shop.select" and another press is needed. The add buttons can come alive now that the tank is
// owned.
void PanelShop::BuyTank() {
  TankPropertyShop* t = current();
  if (!t || !shop::unlock(*t)) return;
  UpdateTextMoney();
  UpdateInteractableButtonAdd();
  UpdateButtonSelected();
}

// These five skip the question that ask_step raises and pay at once for the tank on show.
void PanelShop::BuyHealth() { buy_step(Stat::HEALTH); }
void PanelShop::BuyArmor() { buy_step(Stat::ARMOR); }
void PanelShop::BuySpeed() { buy_step(Stat::SPEED); }
void PanelShop::BuyPower() { buy_step(Stat::DAMAGE); }
void PanelShop::BuyReload() { buy_step(Stat::RELOAD); }

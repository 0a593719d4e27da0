/*
 * Finds the scene's panels, connects their events and decides where each click or Back press
 * leads. The shop panel knows nothing of the dialogs: its requests arrive here and are passed on
 * with their callbacks. Both ways out set m_stop_escape, so the first one taken blocks the other
 * and also the Back handling during the fade.
 */
#include "game/shop/shop.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/virtual_input.h"
#include "game/core/constants.h"
#include "game/core/input_names.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/level_flow/next_load_scene.h"
#include "game/level_flow/scene_names.h"
#include "game/shop/panel_select_level_two.h"
#include "game/panels/fade_image.h"
#include "game/shop/panel_add_money.h"
#include "game/shop/panel_buy_dialog.h"
#include "game/shop/panel_shop.h"
#include "game/sound/sound_manager.h"

namespace {

// Returns null when the object or the component is absent. The path is part of the log key, so
// each missing panel is reported once, and callers test the pointer before use.
template <class T>
T* find_in_scene(engine::Runtime& rt, std::string_view path) {
  engine::Object* o = rt.scene().find(path);
  T* c = o ? o->get_component<T>() : nullptr;
  if (!c) engine::log_once("shop-missing-" + std::string(path), "Shop: no " + std::string(T::kTypeName) + " at '" + std::string(path) + "'");
  return c;
}

}  // namespace

void Shop::on_create() {
  if (m_fill_purse_for_testing) {
    SaveLoadManager::SetInt(save_keys::kMoney, 999999999);
    SaveLoadManager::save_all();
  }
  engine::Runtime& rt = runtime();
  m_fade_image = find_in_scene<FadeImage>(rt, "Canvas/ImageFade");
  m_panel_shop = find_in_scene<PanelShop>(rt, "Canvas/PanelShop");
  m_panel_buy_dialog = find_in_scene<PanelBuyDialog>(rt, "Canvas/PanelBuyDialog");
  m_panel_add_money = find_in_scene<PanelAddMoney>(rt, "Canvas/PanelAddMoney");
  m_panel_select_level_two = find_in_scene<PanelSelectLevelTwo>(rt, "Canvas/PanelSelectPlayerTwo");
}

// The shop panel is shown after its listeners are added, so no click can come before someone hears
// it.
void Shop::on_start() {
  if (m_panel_shop) {
    m_panel_shop->OnClickToMenu.add([this] { GoToMenu(); });
    m_panel_shop->OnClickToLoadLevel.add([this] { Play(); });
    m_panel_shop->OnBuyPanel.add([this](int price, int money, PanelShop::Callback callback) {
      // The callback is moved into the dialog, which from then on decides whether the purchase
      // runs. Without a dialog the request is dropped and nothing is bought.
      if (m_panel_buy_dialog) m_panel_buy_dialog->ShowPanel(price, money, std::move(callback));
    });
    m_panel_shop->OnAddMoneyPanel.add([this](int amount, PanelShop::Callback callback) {
      if (m_panel_add_money) m_panel_add_money->ShowPanel(amount, std::move(callback));
    });
  }
  fade_in_from_black(m_fade_image);
  if (m_panel_shop) m_panel_shop->ShowPanel();
  SoundManager::instance(runtime()).PlayMusic("menu", true);
  if (m_panel_select_level_two) {
    m_panel_select_level_two->OnClickBack.add([this] {
      if (m_panel_shop) m_panel_shop->ShowPanel();
    });
    m_panel_select_level_two->OnClickToLoadLevel.add([this] { LoadLevel(); });
  }
}

void Shop::update() {
  auto& input = runtime().input();
  // Once a way out has been taken, Back is ignored.
  if (m_stop_escape) return;
  if (!input.get_button_down(InputNames::Back) && !input.get_button_down(InputNames::Cancel)) return;
  // Back closes an open dialog first, then leaves for the menu.
  if (m_panel_buy_dialog && m_panel_buy_dialog->isActivePanel()) {
    m_panel_buy_dialog->HidePanel();
  } else if (m_panel_add_money && m_panel_add_money->isActivePanel()) {
    m_panel_add_money->HidePanel();
  } else if (m_panel_select_level_two && m_panel_select_level_two->isActivePanel()) {
    m_panel_select_level_two->HidePanel();
    // The shop panel hid itself when Play was clicked, so it has to be shown again, just as for
    // the panel's own back button.
    if (m_panel_shop) m_panel_shop->ShowPanel();
  } else {
    GoToMenu();
  }
}

void Shop::GoToMenu() {
  if (m_stop_escape) return;
  m_stop_escape = true;
  fade_to_black_then_load(m_fade_image, runtime(), std::string(scene_names::kMenu));
}

// With two players the level waits for the second choice, whose own event then calls LoadLevel. If
// that panel is missing the level loads directly.
void Shop::Play() {
  if (Dravo::Constants::is_two_player && m_panel_select_level_two) {
    m_panel_select_level_two->ShowPanel();
    return;
  }
  LoadLevel();
}

void Shop::LoadLevel() {
  if (m_stop_escape) return;
  m_stop_escape = true;
  engine::Runtime* rt = &runtime();
  // The runtime is captured instead of this, so the callback does not rely on the component. The
  // next scene is asked for when the callback runs, not when the button is clicked.
  fade_to_black_then(m_fade_image, [rt] { rt->load_scene(NextLoadScene::instance(*rt).NextScene()); });
}

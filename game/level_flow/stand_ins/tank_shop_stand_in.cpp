/*
 * Fills the shop's texts once at the start and then waits for a choice. Start and back both end in
 * leave(), which picks the scene to load from NextLoadScene. Whoever opens the shop must have set
 * that record, or its defaults "level_1" and "menu" apply.
 */
#include "game/level_flow/stand_ins/tank_shop_stand_in.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/text.h"
#include "game/core/input_names.h"
#include "engine/ui/text_table.h"
#include "game/core/save_catalogue.h"
#include "game/damage/part_lookup.h"
#include "game/level_flow/next_load_scene.h"
#include "game/panels/abstract_panel.h"

void TankShopStandIn::on_start() {
  const NextLoadScene& next = NextLoadScene::instance(runtime());
  if (auto* t = find_on_child<engine::Text>(object(), "TextNext"))
    t->set_text(engine::TextTable::of(runtime()).get("screen.next_is") + next.NextScene());
  if (auto* t = find_on_child<engine::Text>(object(), "Money/Text")) t->set_text(std::to_string(SaveCatalogue::money()));
  bind_child_button(object(), "ButtonStart", [this] { leave(true); }, type_name());
  bind_child_button(object(), "ButtonBack", [this] { leave(false); }, type_name());
}

void TankShopStandIn::update() {
  const engine::VirtualInput& in = runtime().input();
  // Either input counts as going back, the same as the back button.
  if (in.get_button_down(InputNames::Cancel) || in.get_button_down(InputNames::Back)) leave(false);
}

void TankShopStandIn::leave(bool to_battle) {
  // The first choice wins; a button and a key pressed close together load one scene.
  if (leaving_) return;
  leaving_ = true;
  const NextLoadScene& next = NextLoadScene::instance(runtime());
  runtime().load_scene(to_battle ? next.NextScene() : next.PrevScene());
}

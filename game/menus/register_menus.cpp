#include "game/menus/register_menus.h"

#include "engine/assets/component_registry.h"
#include "game/services/analytics_starter.h"
#include "game/services/gdpr_manager.h"
#include "game/shop/chest_bonus_text.h"
#include "game/shop/chest_manager.h"
#include "game/shop/dialog_buy.h"
#include "game/shop/progress_bar_state_tank.h"
#include "game/shop/tank_shop.h"
#include "game/shop/weapon_border.h"

namespace game {

void register_menus_components() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<ProgressBarStateTank>();
  registry.add<ChestManager>();
  registry.add<ChestBonusText>();
  registry.add<TankShop>();
  registry.add<DialogBuy>();
  registry.add<WeaponBorder>();
  registry.add<AnalyticsStarter>();
  registry.add<GDPRManager>();
}

}  // namespace game

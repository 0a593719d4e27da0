/*
 * Adds the component types of the menus, the shop and some services to the engine's global
 * registry, one call per type. Nothing is created or wired here; each panel does that in its own
 * on_create(). A new component of these groups needs its header included above and a line in the
 * function.
 */
#include "game/menus/register_menus.h"

#include "engine/assets/component_registry.h"
#include "game/menus/button_level.h"
#include "game/menus/menu.h"
#include "game/menus/panel_code.h"
#include "game/menus/panel_keys.h"
#include "game/menus/panel_exit.h"
#include "game/menus/panel_go_dravo_games.h"
#include "game/menus/panel_main_menu.h"
#include "game/menus/panel_select_level.h"
#include "game/shop/panel_select_level_two.h"
#include "game/menus/panel_select_player_mode.h"
#include "game/menus/panel_settings.h"
#include "game/menus/panel_world.h"
#include "game/menus/player_comfort.h"
#include "game/menus/rate_us.h"
#include "game/menus/social_button.h"
#include "game/services/panel_gdpr.h"
#include "game/services/analytics_starter.h"
#include "game/services/gdpr_manager.h"
#include "game/shop/chest_bonus_text.h"
#include "game/shop/chest_manager.h"
#include "game/shop/dialog_buy.h"
#include "game/shop/panel_add_money.h"
#include "game/shop/panel_buy_dialog.h"
#include "game/shop/panel_shop.h"
#include "game/shop/shop.h"
#include "game/shop/preview/preview_manager.h"
#include "game/shop/preview/preview_over.h"
#include "game/shop/preview/preview_player.h"
#include "game/shop/preview/preview_rocket.h"
#include "game/shop/preview/preview_rocket_attak.h"
#include "game/shop/progress_bar_state_tank.h"
#include "game/shop/tank_shop.h"
#include "game/shop/weapon_border.h"

namespace game {

// No call uses the result of another. The class names are looked up from inside namespace game, so
// a class declared there under the same name would be registered in place of the global one.
void register_menus_components() {
  auto& registry = engine::ComponentRegistry::global();
  // This type's name is all lower case, unlike the others in the list.
  registry.add<menu>();
  registry.add<PanelMainMenu>();
  registry.add<PanelSettings>();
  registry.add<PanelExit>();
  registry.add<PanelSelectPlayerMode>();
  registry.add<PanelSelectLevel>();
  registry.add<PanelWorld>();
  registry.add<ButtonLevel>();
  // This one and TextScale share player_comfort.h, so neither has a header under its own name.
  registry.add<HandedLayout>();
  registry.add<TextScale>();
  registry.add<PanelCode>();
  registry.add<PanelKeys>();
  registry.add<RateUs>();
  registry.add<SocialButton>();
  registry.add<PanelGoDravoGames>();
  registry.add<PanelGDPR>();
  // Listed among the menu panels, though its header belongs to the shop folder.
  registry.add<PanelSelectLevelTwo>();
  registry.add<Shop>();
  registry.add<PanelShop>();
  registry.add<PanelBuyDialog>();
  registry.add<PanelAddMoney>();
  registry.add<ProgressBarStateTank>();
  registry.add<PreviewManager>();
  registry.add<PreviewPlayer>();
  registry.add<PreviewOver>();
  registry.add<PreviewRocketAttak>();
  registry.add<PreviewRocket>();
  registry.add<ChestManager>();
  registry.add<ChestBonusText>();
  registry.add<TankShop>();
  registry.add<DialogBuy>();
  registry.add<WeaponBorder>();
  // The last two come from the services folder, as does PanelGDPR further up.
  registry.add<AnalyticsStarter>();
  registry.add<GDPRManager>();
}

}  // namespace game

#include "game/menus/register_menus.h"

#include "engine/assets/component_registry.h"
#include "game/services/analytics_starter.h"
#include "game/services/gdpr_manager.h"
#include "game/shop/progress_bar_state_tank.h"

namespace game {

void register_menus_components() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<ProgressBarStateTank>();
  registry.add<AnalyticsStarter>();
  registry.add<GDPRManager>();
}

}  // namespace game

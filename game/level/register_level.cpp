#include "game/level/register_level.h"

#include <iostream>

#include "app/game_app.h"
#include "engine/assets/component_registry.h"
#include "engine/level/register_level.h"
#include "game/level/level_checker.h"
#include "game/level/tiled_map_states.h"

// Weak: programs that link the game without the app (tools, benchmarks) still link.
namespace app {
__attribute__((weak)) void set_level_checker(LevelChecker checker);
}

namespace game {

void register_level_components() {
  engine::register_level_components();
  engine::ComponentRegistry::global().add<TiledMapStates>();
  if (app::set_level_checker)
    app::set_level_checker([](const std::vector<std::string>& files) { return check_levels(files, std::cout); });
}

}  // namespace game

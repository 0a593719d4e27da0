#pragma once

namespace game {
// The level's flow from briefing to result: panels, the heads-up display, missions, the
// level controller and the screens between levels.
void register_level_flow_components();
}  // namespace game

#include "game/level_flow/register_level_flow.h"

#include "engine/assets/component_registry.h"
#include "game/panels/fade_image.h"
#include "game/panels/panel_game_over.h"
#include "game/panels/panel_pause.h"
#include "game/panels/panel_text.h"
#include "game/panels/text_transfer.h"

namespace game {

void register_level_flow_components() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<FadeImage>();
  registry.add<PanelPause>();
  registry.add<PanelGameOver>();
  registry.add<PanelText>();
  registry.add<TextTransfer>();
}

}  // namespace game

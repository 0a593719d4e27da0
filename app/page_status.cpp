/*
 * Builds a JSON snapshot of the running game: the run summary, the buttons that can be pressed and
 * the music track. It walks the canvases from front to back, collects their UI nodes and keeps
 * those with an enabled, interactable button whose centre is on the screen. PlaySession::frame
 * publishes it every tenth frame when the platform wants a status.
 */
#include "app/page_status.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/run_summary.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"
#include "game/sound/sound_manager.h"

namespace app {

std::string page_status_json(engine::Runtime& runtime) {
  nlohmann::ordered_json j;
  // Parsed again so that the summary nests as an object and not as a quoted string.
  j["summary"] = nlohmann::ordered_json::parse(run_summary_json(runtime));
  nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
  engine::UiSystem& ui = engine::UiSystem::of(runtime);
  const engine::Vec2 screen = ui.screen_size();
  std::vector<engine::Canvas*> canvases;
  ui.canvases_front_to_back(canvases);
  std::vector<engine::UiNode> nodes;
  for (engine::Canvas* canvas : canvases) {
    nodes.clear();
    engine::collect_ui_nodes(*canvas, screen, nodes);
    for (const engine::UiNode& n : nodes) {
      // The size test also guards the divisions below.
      if (!n.groups.interactable || screen.x <= 0 || screen.y <= 0) continue;
      auto* button = n.object->get_component<engine::Button>();
      if (!button || !button->is_active_and_enabled() || !button->is_interactable()) continue;
      const engine::Rect r = canvas->canvas_to_screen(n.frame.canvas_rect(), screen);
      // Screen y grows upwards here, so it is flipped: a button from 60 to 120 on a screen 600
      // high gives 1 - 90 / 600 = 0.85.
      const float x = (r.min.x + r.max.x) * 0.5f / screen.x, y = 1.0f - (r.min.y + r.max.y) * 0.5f / screen.y;
      if (x < 0 || x > 1 || y < 0 || y > 1) continue;  // a panel slid off the screen
      const engine::Text* label = n.object->get_component_in_children<engine::Text>();
      buttons.push_back({{"text", label ? label->text : ""}, {"x", x}, {"y", y}});
    }
  }
  j["buttons"] = std::move(buttons);
  std::string music;
  if (runtime.has_single_instance<SoundManager>()) {
    engine::AudioSource* track = SoundManager::instance(runtime).current;
    // A track that is not playing is reported as "".
    const engine::AudioClip* clip = track && track->is_playing() ? track->clip() : nullptr;
    if (clip) music = clip->name();
  }
  j["music"] = music;
  return j.dump();
}

}  // namespace app

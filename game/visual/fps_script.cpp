/*
 * Counts updates and, once at least half a second of unscaled time has passed, writes the average
 * rate and begins a new span.
 */
#include "game/visual/fps_script.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/save_load_manager.h"
#include "game/damage/part_lookup.h"

void FPS_Script::on_start() {
  m_text_fps = weak_of(object().get_component<engine::Text>());
  if (SaveLoadManager::GetInt(kShowKey, 0) <= 0) {
    object().set_active(false);
    return;
  }
  span_start_ = time().unscaled_time();
}

void FPS_Script::update() {
  ++frames_;
  const double now = time().unscaled_time(), span = now - span_start_;
  if (span < 0.5) return;
  // Dividing by the true span matters when a frame runs late: 30 frames in 0.6 s give 50, not 60.
  if (auto* t = m_text_fps.get()) t->set_text(std::to_string(int(std::lround(frames_ / span))) + " FPS");
  frames_ = 0;
  span_start_ = now;
}

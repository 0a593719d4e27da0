#include "engine/engine_components.h"

// Each module registers its components in engine/<module>/register_<module>.cpp. The calls are
// ordinary references on purpose: they are what pulls those files out of the static library.
namespace engine {
void register_physics_components();
void register_render_components();
void register_ui_components();
void register_audio_components();

void register_engine_components() {
  static bool done = false;
  if (done) return;
  done = true;
  register_physics_components();
  register_render_components();
  register_ui_components();
  register_audio_components();
}
}  // namespace engine

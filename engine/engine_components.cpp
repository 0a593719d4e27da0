#include "engine/engine_components.h"

// Each module registers its components in engine/<module>/register_<module>.cpp. Weak
// declarations keep a build without a module linkable.
namespace engine {
__attribute__((weak)) void register_physics_components();
__attribute__((weak)) void register_render_components();
__attribute__((weak)) void register_ui_components();
__attribute__((weak)) void register_audio_components();

void register_engine_components() {
  static bool done = false;
  if (done) return;
  done = true;
  if (register_physics_components) register_physics_components();
  if (register_render_components) register_render_components();
  if (register_ui_components) register_ui_components();
  if (register_audio_components) register_audio_components();
}
}  // namespace engine

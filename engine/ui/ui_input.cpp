/*
 * Hands the platform's events on to the runtime's UiSystem and keeps no state of its own.
 */
#include "engine/ui/ui_input.h"

#include "engine/core/runtime.h"
#include "engine/render/render_context.h"
#include "engine/ui/ui_system.h"

namespace engine {

// The size is cut to whole pixels. It must be set before pointer events that rely on it, since hit
// tests place the canvases by it.
void ui_set_screen(Runtime& runtime, Vec2 size_pixels, float pixels_per_point) {
  RenderContext::of(runtime).set_screen_size(int(size_pixels.x), int(size_pixels.y));
  UiSystem::of(runtime).set_pixels_per_point(pixels_per_point);
}

bool ui_pointer_event(Runtime& runtime, const PointerEvent& event) { return UiSystem::of(runtime).pointer_event(event); }

void ui_text_input(Runtime& runtime, std::string_view utf8) { UiSystem::of(runtime).text_input(utf8); }

bool ui_key(Runtime& runtime, UiKey key) { return UiSystem::of(runtime).key(key); }

TextInputFocus ui_text_input_focus(Runtime& runtime) { return UiSystem::of(runtime).text_input_focus(); }

}  // namespace engine

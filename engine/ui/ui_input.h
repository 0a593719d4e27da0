#pragma once
// What a platform's event loop tells the interface: the screen size, pointers (the mouse and
// every finger), typed text and a few editing keys. Call these between frames, in event
// order; widgets react at once (a click's callbacks run inside ui_pointer_event).
//
// The on-screen sticks and buttons (engine/ui/touch_*.h) are widgets too, so a press on
// the stick area returns true. Pointers that land on no widget drive VirtualInput's pointer;
// so the platform sends every mouse and touch event here and does not call
// VirtualInput::set_pointer itself. Drop the mouse events SDL synthesises from touches
// (which == SDL_TOUCH_MOUSEID), or a finger counts twice.
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Runtime;

enum class PointerPhase : uint8_t { kDown, kMove, kUp, kCancel };

// The mouse (left button) is one more pointer; fingers keep their id from press to release.
inline constexpr int64_t kMousePointerId = -1;

struct PointerEvent {
  int64_t id = kMousePointerId;
  PointerPhase phase = PointerPhase::kMove;
  Vec2 position;  // screen pixels, origin bottom-left, y up (the draw list's convention)
};

enum class UiKey : uint8_t { kEnter, kBackspace, kDelete, kLeft, kRight, kHome, kEnd };

// The drawable size in pixels, and how many pixels make one point (1 on a desktop monitor;
// about dpi / 160 on phones). Fingertip-sized controls are measured in points.
void ui_set_screen(Runtime& runtime, Vec2 size_pixels, float pixels_per_point = 1.0f);

// One mouse or touch event. Returns true when an interface widget took it.
bool ui_pointer_event(Runtime& runtime, const PointerEvent& event);

// Text typed while a field has focus (SDL_TEXTINPUT's UTF-8 text).
void ui_text_input(Runtime& runtime, std::string_view utf8);

// An editing key; Enter also clicks the focused or default button. Returns true when used.
bool ui_key(Runtime& runtime, UiKey key);

// Whether a text field has focus (start SDL text input while it does), and the field's
// rectangle in screen pixels for placing an on-screen keyboard.
struct TextInputFocus {
  bool active = false;
  Vec2 min, max;  // screen pixels
};
TextInputFocus ui_text_input_focus(Runtime& runtime);

}  // namespace engine

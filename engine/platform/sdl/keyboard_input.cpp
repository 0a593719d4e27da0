/*
 * Keeps which keys are down and turns them into virtual axes and buttons once per apply. Key
 * events only change held_ and mouse_fire_. apply then combines the fixed tables with the player's
 * bindings and writes one result for each name. The keyboard and the mouse write under separate
 * sources, so the mouse's "Fire1" does not overwrite the one from the keys.
 */
#include "engine/platform/sdl/keyboard_input.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/input/key_bindings.h"
#include "engine/input/virtual_input.h"

namespace engine::sdl {
namespace {

struct AxisKey {
  std::string_view axis;
  SDL_Scancode key;
  float value;
};

struct ButtonKey {
  std::string_view button;
  SDL_Scancode key;
};

// The fixed keys, beside the player's bindings.
constexpr AxisKey kAxisKeys[] = {
    {"Horizontal", SDL_SCANCODE_LEFT, -1},    {"Horizontal", SDL_SCANCODE_RIGHT, 1},
    {"Vertical", SDL_SCANCODE_DOWN, -1},      {"Vertical", SDL_SCANCODE_UP, 1},
    {"Vertical2", SDL_SCANCODE_KP_2, -1},
    {"NavigateX", SDL_SCANCODE_LEFT, -1},     {"NavigateX", SDL_SCANCODE_RIGHT, 1},
    {"NavigateY", SDL_SCANCODE_DOWN, -1},     {"NavigateY", SDL_SCANCODE_UP, 1},
};

// One key may stand in several rows: Escape sets "Back", "Pause" and "Cancel" together.
constexpr ButtonKey kButtonKeys[] = {
    {"Fire2", SDL_SCANCODE_RCTRL},
    {"Back", SDL_SCANCODE_ESCAPE},    {"Back", SDL_SCANCODE_AC_BACK},  {"Pause", SDL_SCANCODE_ESCAPE},
    {"pause_play", SDL_SCANCODE_P},   {"Pause", SDL_SCANCODE_P},
    {"Submit", SDL_SCANCODE_RETURN},  {"Submit", SDL_SCANCODE_KP_ENTER},
    {"Cancel", SDL_SCANCODE_ESCAPE},  {"Cancel", SDL_SCANCODE_AC_BACK},
};

}  // namespace

// held_ has kMaxKey entries and is indexed by scancode, so the range checks against
// SDL_NUM_SCANCODES hold only while the two are equal.
static_assert(KeyBindings::kMaxKey == SDL_NUM_SCANCODES);

void KeyboardInput::key(int code, bool down) {
  if (code > SDL_SCANCODE_UNKNOWN && code < SDL_NUM_SCANCODES) held_[std::size_t(code)] = down;
}

void KeyboardInput::release_all() {
  held_.fill(false);
  mouse_fire_ = false;
}

void KeyboardInput::apply(VirtualInput& input, const KeyBindings& bindings) const {
  const auto& actions = KeyBindings::actions();
  // A binding of 0 or outside the scancode range counts as not held, which also guards the array
  // access.
  auto bound_held = [&](std::size_t a) {
    const int key = bindings.key(a);
    return key > 0 && key < SDL_NUM_SCANCODES && held_[std::size_t(key)];
  };
  // Every name is written once per frame, with what all its keys, fixed and bound, add up to.
  static const auto [axes, buttons] = [&actions] {
    // The name lists are built on the first call and kept. Only names are stored; the bound keys
    // are looked up on every call, so a changed binding works at once.
    std::vector<std::string_view> a, b;
    auto add = [](std::vector<std::string_view>& names, std::string_view n) {
      if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    };
    for (const AxisKey& k : kAxisKeys) add(a, k.axis);
    for (const ButtonKey& k : kButtonKeys) add(b, k.button);
    // An action with a nonzero value pushes an axis by that amount; a value of 0 marks a button.
    // The loops below use the same test.
    for (const KeyAction& k : actions) add(k.value != 0 ? a : b, k.input);
    return std::pair{a, b};
  }();

  for (std::string_view axis : axes) {
    float value = 0;
    bool any = false;  // held even when opposite keys cancel: the axis went down
    for (const AxisKey& k : kAxisKeys)
      if (k.axis == axis && held_[std::size_t(k.key)]) value += k.value, any = true;
    for (std::size_t a = 0; a < actions.size(); ++a)
      if (actions[a].value != 0 && actions[a].input == axis && bound_held(a)) value += actions[a].value, any = true;
    // Left and right together give -1 + 1 = 0 with held still true. An arrow and a bound key in
    // the same direction give 2, clamped to 1.
    input.set_axis(axis, std::clamp(value, -1.0f, 1.0f), input_source::kKeyboard);
    input.set_axis_held(axis, any, input_source::kKeyboard);
  }
  for (std::string_view button : buttons) {
    bool down = false;
    for (const ButtonKey& k : kButtonKeys)
      if (k.button == button && held_[std::size_t(k.key)]) down = true;
    for (std::size_t a = 0; a < actions.size(); ++a)
      if (actions[a].value == 0 && actions[a].input == button && bound_held(a)) down = true;
    // Written even when false, since that is what releases the button after its last key goes up.
    input.set_button(button, down, input_source::kKeyboard);
  }
  input.set_button("Fire1", mouse_fire_, input_source::kMouse);
}

}  // namespace engine::sdl

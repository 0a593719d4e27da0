#include "engine/platform/sdl/keyboard_input.h"

#include <algorithm>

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

constexpr AxisKey kAxisKeys[] = {
    {"Horizontal", SDL_SCANCODE_A, -1},       {"Horizontal", SDL_SCANCODE_D, 1},
    {"Horizontal", SDL_SCANCODE_LEFT, -1},    {"Horizontal", SDL_SCANCODE_RIGHT, 1},
    {"Vertical", SDL_SCANCODE_S, -1},         {"Vertical", SDL_SCANCODE_W, 1},
    {"Vertical", SDL_SCANCODE_DOWN, -1},      {"Vertical", SDL_SCANCODE_UP, 1},
    {"HTurret", SDL_SCANCODE_J, -1},          {"HTurret", SDL_SCANCODE_L, 1},
    {"VTurret", SDL_SCANCODE_K, -1},          {"VTurret", SDL_SCANCODE_I, 1},
    {"Horizontal2", SDL_SCANCODE_KP_4, -1},   {"Horizontal2", SDL_SCANCODE_KP_6, 1},
    {"Vertical2", SDL_SCANCODE_KP_5, -1},     {"Vertical2", SDL_SCANCODE_KP_2, -1},
    {"Vertical2", SDL_SCANCODE_KP_8, 1},
    {"NavigateX", SDL_SCANCODE_LEFT, -1},     {"NavigateX", SDL_SCANCODE_RIGHT, 1},
    {"NavigateY", SDL_SCANCODE_DOWN, -1},     {"NavigateY", SDL_SCANCODE_UP, 1},
};

constexpr ButtonKey kButtonKeys[] = {
    {"Fire1", SDL_SCANCODE_SPACE},    {"Comm", SDL_SCANCODE_LCTRL},    {"AShot1", SDL_SCANCODE_LSHIFT},
    {"Fire2", SDL_SCANCODE_KP_0},     {"Fire2", SDL_SCANCODE_RCTRL},   {"Comm2", SDL_SCANCODE_KP_ENTER},
    {"Back", SDL_SCANCODE_ESCAPE},    {"Back", SDL_SCANCODE_AC_BACK},  {"Pause", SDL_SCANCODE_ESCAPE},
    {"pause_play", SDL_SCANCODE_P},   {"Pause", SDL_SCANCODE_P},
    {"Submit", SDL_SCANCODE_RETURN},  {"Submit", SDL_SCANCODE_KP_ENTER},
    {"Cancel", SDL_SCANCODE_ESCAPE},  {"Cancel", SDL_SCANCODE_AC_BACK},
};

}  // namespace

void KeyboardInput::key(SDL_Scancode code, bool down) {
  if (code > SDL_SCANCODE_UNKNOWN && code < SDL_NUM_SCANCODES) held_[std::size_t(code)] = down;
}

void KeyboardInput::release_all() {
  held_.fill(false);
  mouse_fire_ = false;
}

void KeyboardInput::apply(VirtualInput& input) const {
  // Each name is written once, with the sum of its held keys.
  for (std::size_t i = 0; i < std::size(kAxisKeys); ++i) {
    const std::string_view axis = kAxisKeys[i].axis;
    bool first = true;
    for (std::size_t j = 0; j < i; ++j)
      if (kAxisKeys[j].axis == axis) first = false;
    if (!first) continue;
    float value = 0;
    bool any = false;  // held even when opposite keys cancel: the axis went down
    for (const AxisKey& k : kAxisKeys)
      if (k.axis == axis && held_[std::size_t(k.key)]) value += k.value, any = true;
    input.set_axis(axis, std::clamp(value, -1.0f, 1.0f), input_source::kKeyboard);
    input.set_axis_held(axis, any, input_source::kKeyboard);
  }
  for (std::size_t i = 0; i < std::size(kButtonKeys); ++i) {
    const std::string_view button = kButtonKeys[i].button;
    bool first = true;
    for (std::size_t j = 0; j < i; ++j)
      if (kButtonKeys[j].button == button) first = false;
    if (!first) continue;
    bool down = false;
    for (const ButtonKey& k : kButtonKeys)
      if (k.button == button && held_[std::size_t(k.key)]) down = true;
    input.set_button(button, down, input_source::kKeyboard);
  }
  input.set_button("Fire1", mouse_fire_, input_source::kMouse);
}

}  // namespace engine::sdl

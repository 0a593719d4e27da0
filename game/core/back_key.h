#pragma once
// The screens' way back: the device back key or the interface's cancel, whichever was pressed.
#include "engine/input/virtual_input.h"
#include "game/core/input_names.h"

inline bool back_pressed(const engine::VirtualInput& in) {
  return in.get_button_down(InputNames::Back) || in.get_button_down(InputNames::Cancel);
}

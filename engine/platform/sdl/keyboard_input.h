#pragma once
// Desktop keys as the game's virtual axes and buttons. Keys are physical positions
// (scancodes), so WASD stays under the left hand on every keyboard layout. The keys of driving,
// aiming and firing come from the player's KeyBindings; the defaults are:
//
//   player 1   move WASD and arrows ("Horizontal", "Vertical"), turret IJKL ("HTurret",
//              "VTurret"), fire Space or the left mouse button ("Fire1"), tap-aim Left Ctrl
//              ("Comm"), auto-aim Left Shift ("AShot1")
//   player 2   move keypad 8 4 5/2 6 ("Horizontal2", "Vertical2"), fire keypad 0 or Right Ctrl
//              ("Fire2"), tap-aim keypad Enter ("Comm2"); both players share the turret names,
//              and in a two-player game each turret aims and fires at its own targets
//   both       Escape: "Back" (the device back key) and "Pause"; P: "pause_play" (fixed, as are
//              the arrows, keypad 2 and Right Ctrl)
#include <array>

#include "engine/input/key_bindings.h"

namespace engine {

class VirtualInput;

namespace sdl {

class KeyboardInput {
 public:
  // code: an SDL scancode (the header stays free of SDL, so tests can drive it).
  void key(int code, bool down);
  void mouse_fire(bool down) { mouse_fire_ = down; }
  // Forgets every held key (the window lost focus: no key stays stuck down).
  void release_all();
  // Writes every bound axis and button into the input.
  void apply(VirtualInput& input, const KeyBindings& bindings) const;

 private:
  std::array<bool, KeyBindings::kMaxKey> held_{};
  bool mouse_fire_ = false;
};

}  // namespace sdl
}  // namespace engine

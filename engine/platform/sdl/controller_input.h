#pragma once
// Game controllers as the virtual axes and buttons, one controller per player, plugged in and
// out while the game runs. Twin-stick: the left stick drives, the right stick aims, the right
// trigger (or A) fires, the left trigger (or X) holds auto-aim, Start pauses, B is the back key.
// The second controller drives player 2 ("Horizontal2", "Vertical2", "Fire2", "Comm2").
#include <SDL.h>

#include <array>

namespace engine {

class VirtualInput;

namespace sdl {

class ControllerInput {
 public:
  static constexpr int kPlayers = 2;
  static constexpr float kDeadZone = 0.2f;  // of the stick's travel, radial

  ~ControllerInput();
  // Opens the controllers already plugged in.
  void open_all();
  // Device added, removed or remapped; returns true when the event was a controller event.
  bool handle(const SDL_Event& event);
  void apply(VirtualInput& input) const;
  void close_all();
  int connected() const;
  // Rumbles the player's controller (-1: all); false when no controller could.
  bool rumble(int ms, float strength, int player);

 private:
  void open(int device_index);
  void close(SDL_JoystickID id);
  std::array<SDL_GameController*, kPlayers> pads_{};
};

}  // namespace sdl
}  // namespace engine

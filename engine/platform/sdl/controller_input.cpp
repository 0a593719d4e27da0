/*
 * Turns up to two SDL controllers into virtual axes and buttons. Device events fill and empty the
 * slots of pads_, where the slot index is the player number, and apply reads the current state of
 * each slot and writes it under the controller source. Nothing is remembered between calls of
 * apply, so SDL's own controller state must be up to date before it runs. The handles in pads_ are
 * owned here and closed on removal, by close_all or by the destructor.
 */
#include "engine/platform/sdl/controller_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/input/virtual_input.h"

namespace engine::sdl {

namespace {

// SDL axes run from -32768 to 32767, so full deflection to the negative side comes out a hair
// below -1.
float axis_value(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  return float(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
}

// A radial dead zone, rescaled so that the edge of the zone reads 0 and the rim 1.
Vec2 stick(SDL_GameController* pad, SDL_GameControllerAxis x_axis, SDL_GameControllerAxis y_axis) {
  Vec2 v{axis_value(pad, x_axis), -axis_value(pad, y_axis)};  // controllers point y down
  float len = v.length();
  // This also keeps a length of zero away from the division below.
  if (len <= ControllerInput::kDeadZone) return {};
  // With a dead zone of 0.2, a length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5 and the direction is
  // kept. The cap matters for corners, where both axes together can be longer than 1.
  float scaled = std::min(1.0f, (len - ControllerInput::kDeadZone) / (1.0f - ControllerInput::kDeadZone));
  return v * (scaled / len);
}

bool pressed(SDL_GameController* pad, SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; }
bool trigger(SDL_GameController* pad, SDL_GameControllerAxis a) { return axis_value(pad, a) > 0.5f; }

}  // namespace

ControllerInput::~ControllerInput() { close_all(); }

void ControllerInput::open_all() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) open(i);
}

// Takes the first empty slot. With both slots taken the loop runs out and a further controller is
// left unopened. When player 1's controller is unplugged the other keeps slot 1, and the next one
// plugged in becomes player 1.
void ControllerInput::open(int device_index) {
  for (auto& slot : pads_) {
    if (slot) {
      // A controller can be announced again after open_all has opened it. The device index can
      // shift as devices come and go, so the instance ids are compared.
      if (SDL_JoystickGetDeviceInstanceID(device_index) ==
          SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot)))
        return;  // already open
      continue;
    }
    slot = SDL_GameControllerOpen(device_index);
    if (slot) log(std::string("controller connected: ") + SDL_GameControllerName(slot));
    return;
  }
}

void ControllerInput::close(SDL_JoystickID id) {
  for (auto& slot : pads_) {
    if (slot && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot)) == id) {
      SDL_GameControllerClose(slot);
      slot = nullptr;
      log("controller disconnected");
    }
  }
}

void ControllerInput::close_all() {
  for (auto& slot : pads_) {
    if (slot) SDL_GameControllerClose(slot);
    slot = nullptr;
  }
}

int ControllerInput::connected() const {
  int n = 0;
  for (auto* p : pads_) n += p ? 1 : 0;
  return n;
}

bool ControllerInput::handle(const SDL_Event& e) {
  switch (e.type) {
    // For an added device SDL puts a device index in which, for a removed one the instance id;
    // hence the different parameters of open and close.
    case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMAPPED: return true;
    default: return false;
  }
}

void ControllerInput::apply(VirtualInput& input) const {
  constexpr int source = input_source::kController;
  for (int player = 0; player < kPlayers; ++player) {
    SDL_GameController* pad = pads_[player];
    bool two = player == 1;
    const char* h = two ? "Horizontal2" : "Horizontal";
    const char* v = two ? "Vertical2" : "Vertical";
    // An empty slot still writes zeros and false, so unplugging a controller in mid-move releases
    // everything it held.
    Vec2 move = pad ? stick(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY) : Vec2{};
    input.set_axis(h, move.x, source);
    input.set_axis(v, move.y, source);
    bool moving = move.sqr_length() > 0;
    // Both axes of a stick count as held together: pushing straight up also holds the horizontal
    // axis, at value 0.
    input.set_axis_held(h, moving, source);
    input.set_axis_held(v, moving, source);
    bool fire = pad && (trigger(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) || pressed(pad, SDL_CONTROLLER_BUTTON_A));
    input.set_button(two ? "Fire2" : "Fire1", fire, source);
    input.set_button(two ? "Comm2" : "Comm", pad && pressed(pad, SDL_CONTROLLER_BUTTON_Y), source);
    if (!two) {
      // Both players aim and auto-aim with the same names; the first controller owns them.
      Vec2 aim = pad ? stick(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY) : Vec2{};
      input.set_axis("HTurret", aim.x, source);
      input.set_axis("VTurret", aim.y, source);
      bool aiming = aim.sqr_length() > 0;
      input.set_axis_held("HTurret", aiming, source);
      input.set_axis_held("VTurret", aiming, source);
      input.set_button("AShot1",
                       pad && (trigger(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) || pressed(pad, SDL_CONTROLLER_BUTTON_X)),
                       source);
    }
  }
  // Menu input is merged from both controllers, so either player can pause or navigate.
  bool pause = false, back = false, submit = false;
  Vec2 navigate;
  for (auto* pad : pads_) {
    if (!pad) continue;
    pause = pause || pressed(pad, SDL_CONTROLLER_BUTTON_START);
    back = back || pressed(pad, SDL_CONTROLLER_BUTTON_B);
    submit = submit || pressed(pad, SDL_CONTROLLER_BUTTON_A);
    // Later writes win: right beats left, up beats down, and the second controller beats the first
    // on the same axis.
    if (pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) navigate.x = -1;
    if (pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) navigate.x = 1;
    if (pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) navigate.y = -1;
    if (pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) navigate.y = 1;
  }
  input.set_button("Pause", pause, source);
  input.set_button("Back", back, source);
  input.set_button("Cancel", back, source);
  input.set_button("Submit", submit, source);
  input.set_axis("NavigateX", navigate.x, source);
  input.set_axis("NavigateY", navigate.y, source);
}

bool ControllerInput::rumble(int ms, float strength, int player) {
  // Strength is clamped before scaling so that the result fits 16 bits: 0.5 gives 32767, and 3.0
  // gives 65535 like 1.0.
  const auto level = Uint16(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
  bool any = false;
  for (int i = 0; i < kPlayers; ++i) {
    // A negative player passes every filled slot; a number outside the slots matches none, and the
    // result is false.
    if (!pads_[std::size_t(i)] || (player >= 0 && player != i)) continue;
    if (SDL_GameControllerRumble(pads_[std::size_t(i)], level, level, Uint32(ms)) == 0) any = true;
  }
  return any;
}

}  // namespace engine::sdl

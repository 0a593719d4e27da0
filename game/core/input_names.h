#pragma once
// The virtual axes and buttons the game reads. Player 2's names carry the suffix "2".
#include <array>
#include <string_view>

namespace InputNames {

inline constexpr std::string_view Horizontal = "Horizontal";
inline constexpr std::string_view Vertical = "Vertical";
inline constexpr std::string_view HTurret = "HTurret";
inline constexpr std::string_view VTurret = "VTurret";
inline constexpr std::string_view Fire1 = "Fire1";
inline constexpr std::string_view Comm = "Comm";
inline constexpr std::string_view AShot1 = "AShot1";
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view pause_play = "pause_play";
inline constexpr std::string_view Back = "Back";  // the device back key (Escape on desktop)
// The interface's own: press the focused (or default) button, go back, move the focus.
inline constexpr std::string_view Submit = "Submit";      // Enter, a controller's A
inline constexpr std::string_view Cancel = "Cancel";      // Escape, B, the phone's back key
inline constexpr std::string_view NavigateX = "NavigateX";  // arrows, the D-pad
inline constexpr std::string_view NavigateY = "NavigateY";

// Both players aim with "HTurret"/"VTurret" and auto-aim with "AShot1"; player 2 drives, fires
// and taps with names of their own.
inline constexpr std::array<std::string_view, 8> kAxes = {"Horizontal", "Vertical", "HTurret",   "VTurret",
                                                           "Horizontal2", "Vertical2", "NavigateX", "NavigateY"};
inline constexpr std::array<std::string_view, 10> kButtons = {"Fire1", "Comm",       "AShot1", "Fire2",  "Comm2",
                                                               "Pause", "pause_play", "Back",   "Submit", "Cancel"};

inline bool is_axis(std::string_view n) {
  for (auto a : kAxes)
    if (a == n) return true;
  return false;
}
inline bool is_button(std::string_view n) {
  for (auto b : kButtons)
    if (b == n) return true;
  return false;
}

}  // namespace InputNames

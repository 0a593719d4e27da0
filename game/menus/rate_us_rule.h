#pragma once
// When the rating prompt asks: never once the player chose to rate, at most once per run, and on
// launches 3, 5, 10, 15, ... (a run that was not counted as a launch, started straight into a
// scene, does not ask).
namespace menus {

inline bool rate_prompt_due(int rated, int launches, bool shown_this_run) {
  if (rated != 0 || shown_this_run || launches <= 0) return false;
  return launches == 3 || launches % 5 == 0;
}

}  // namespace menus

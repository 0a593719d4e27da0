#pragma once
// Plays animation states by name from a controller asset (see animator_controller.h): sprite
// frames on the object's SpriteRenderer, alpha and scale tracks, and events that call named
// methods of the object's components (declared with static methods(engine::Methods<T>&)).
// Every enable starts the default state again, so pooled effects replay from the start.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

namespace engine {

struct AnimatorController;
struct AnimationState;

class Animator : public Component {
  TREADFIRE_COMPONENT(Animator)
 public:
  AssetPath m_controller;        // "Animations/Effects/Explosion"
  float m_speed = 1;
  bool m_unscaled_time = false;  // runs while the game is paused (interface panels)

  static void fields(Fields<Animator>& f);

  // Starts a state from its beginning (also the one playing). False, logged once, when the
  // controller has no such state: nothing changes.
  bool play(std::string_view state);
  bool has_state(std::string_view state);
  // The playing state's name ("" before any), its time in seconds, and time / length.
  const std::string& current_state() const;
  bool is_playing(std::string_view state) const { return current_state() == state; }
  float state_time() const { return time_; }
  float normalized_time() const;
  // A non-looping state that reached its end.
  bool finished() const { return finished_; }

  void set_bool(std::string_view parameter, bool value);
  bool get_bool(std::string_view parameter) const;

  // Moves the playhead by dt seconds (scaled by m_speed), firing the events it passes.
  void advance(float dt);
  // Uses another controller (tests, code-built objects).
  void set_controller(std::shared_ptr<const AnimatorController> controller);

  void on_enable() override;
  void update() override;

 private:
  bool load_controller();
  void enter(const AnimationState* state);
  void apply_pose();
  // Fires events in (from, to], or [from, to] when include_from; false if an event changed
  // the state or disabled the animator.
  bool fire(const AnimationState& s, float from, float to, bool include_from);
  void call(const std::string& method);
  void check_transitions();

  std::shared_ptr<const AnimatorController> controller_;
  bool load_tried_ = false;
  const AnimationState* state_ = nullptr;
  float time_ = 0;
  bool at_start_ = true;  // events at the state's start time are still due
  bool finished_ = false;
  uint32_t generation_ = 0;  // bumped by every state change
  std::vector<std::pair<std::string, bool>> parameters_;
};

}  // namespace engine

/*
 * Turns frame time into playhead movement and writes the resulting pose to the object. Each update
 * goes through advance(), which first lets at most one transition switch the state, then spends
 * the time step firing events, wrapping loops and chaining into next states. Event methods run in
 * the middle of that walk and may call back into play(), so enter() bumps generation_ and fire()
 * compares it to notice. state_ points into the controller held by controller_, so replacing the
 * controller must also clear the state.
 */
#include "engine/render/animator.h"

#include <cmath>
#include <exception>

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/animator_controller.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {
const std::string kNoState;
constexpr int kMaxLoopsPerStep = 64;  // a tiny looping state and a long frame must not spin
}  // namespace

void Animator::fields(Fields<Animator>& f) {
  f.add("m_controller", &Animator::m_controller, engine::ResourceKind::Animation)
      .add("m_speed", &Animator::m_speed)
      .add("m_unscaled_time", &Animator::m_unscaled_time);
}

// The attempt is marked before loading, so a controller that fails to load is not asked for again
// on later calls. An empty path does not count as an attempt: a path filled in afterwards still
// loads.
bool Animator::load_controller() {
  if (controller_) return true;
  if (load_tried_ || m_controller.empty()) return false;
  load_tried_ = true;
  controller_ = RenderContext::of(runtime()).animator_controller(m_controller.path);
  if (!controller_) return false;
  parameters_ = controller_->parameters;
  return true;
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Marks loading as done, so that passing null leaves the animator without a controller instead
  // of loading m_controller later.
  load_tried_ = true;
  // The old state belongs to the old controller. Nothing plays until play() or the next enable.
  state_ = nullptr;
  parameters_ = controller_ ? controller_->parameters : decltype(parameters_){};
}

const std::string& Animator::current_state() const { return state_ ? state_->name : kNoState; }

float Animator::normalized_time() const { return state_ ? time_ / state_->length : 0.0f; }

bool Animator::has_state(std::string_view state) { return load_controller() && controller_->state(state); }

bool Animator::play(std::string_view name) {
  if (!load_controller()) {
    log_once("animator:none:" + object().name() + ":" + std::string(name),
             "animator on '" + object().name() + "' has no controller: cannot play '" + std::string(name) + "'");
    return false;
  }
  const AnimationState* s = controller_->state(name);
  if (!s) {
    log_once("animator:" + controller_->path + ":" + std::string(name),
             controller_->path + ": no animation state '" + std::string(name) + "' (asked by '" + object().name() + "')");
    return false;
  }
  enter(s);
  return true;
}

// Restarts the clock even when s is already playing. The pose is applied at once, but events at
// time 0 wait for the next advance(), which at_start_ tells to include them.
void Animator::enter(const AnimationState* s) {
  state_ = s;
  time_ = 0;
  at_start_ = true;
  finished_ = false;
  ++generation_;
  apply_pose();
}

void Animator::set_bool(std::string_view parameter, bool value) {
  for (auto& [name, v] : parameters_)
    if (name == parameter) {
      v = value;
      return;
    }
  if (controller_)
    log_once("animator param:" + controller_->path + ":" + std::string(parameter),
             controller_->path + ": no parameter '" + std::string(parameter) + "' (set anyway)");
  // An undeclared name is still stored, so get_bool() and transitions see it from now on.
  parameters_.emplace_back(std::string(parameter), value);
}

bool Animator::get_bool(std::string_view parameter) const {
  for (auto& [name, v] : parameters_)
    if (name == parameter) return v;
  return false;
}

void Animator::check_transitions() {
  if (!controller_ || !state_) return;
  for (const AnimationTransition& t : controller_->transitions) {
    // A transition into the current state is skipped; otherwise a "*" transition whose parameter
    // stays set would restart its state on every step. The first match in list order wins.
    if (t.to == state_->name || (t.from != "*" && t.from != state_->name)) continue;
    if (get_bool(t.parameter) != t.value) continue;
    if (const AnimationState* to = controller_->state(t.to)) {
      enter(to);
      return;
    }
  }
}

void Animator::call(const std::string& method) {
  Object& o = object();
  bool found = false;
  // The count is read again on each pass because a called method may add or remove components.
  for (std::size_t i = 0; i < o.component_count(); ++i) {
    Component* c = o.component(i);
    if (c->destroy_pending()) continue;
    const ComponentType* type = ComponentRegistry::global().find(c->type_name());
    const ComponentMethod* m = type ? type->method(method) : nullptr;
    if (!m) continue;
    found = true;
    // An exception ends here, so the other components still get the call and the playhead goes on.
    try {
      (*m)(*c);
    } catch (const std::exception& e) {
      log_once("animator call throw:" + method, "animation event '" + method + "' on '" + o.name() + "' threw: " + e.what());
    } catch (...) {
      log_once("animator call throw:" + method, "animation event '" + method + "' on '" + o.name() + "' threw");
    }
    if (i >= o.component_count()) break;
  }
  if (!found)
    log_once("animator call:" + (controller_ ? controller_->path : std::string()) + ":" + method,
             "animation event '" + method + "' on '" + o.name() + "': no component there has that method");
}

bool Animator::fire(const AnimationState& s, float from, float to, bool include_from) {
  const uint32_t generation = generation_;
  for (const AnimationEvent& e : s.events) {
    // Relies on events being sorted by time.
    if (e.time > to) break;
    // The start is normally excluded: an event at 0.5 fires in the step that ends at 0.5 and not
    // again in the one that starts there.
    if (e.time < from || (e.time == from && !include_from)) continue;
    call(e.method);
    // Stops even if the method restarted the same state, since s, from and to no longer describe
    // what is playing. The caller must then leave time_ alone.
    if (generation != generation_ || !is_active_and_enabled()) return false;
  }
  return true;
}

void Animator::advance(float dt) {
  // Written as a negation so that NaN is refused along with negative steps.
  if (!state_ || !(dt >= 0) || !is_active_and_enabled()) return;
  check_transitions();
  // A zero, negative or non-finite speed freezes the playhead, though transitions and events due
  // at the start still happen.
  float remaining = dt * (std::isfinite(m_speed) && m_speed > 0 ? m_speed : 0.0f);
  // Each pass plays to the end of the step or of the state. A looping state of 0.5 s at 0.4 with
  // 0.3 left fires events in (0.4, 0.5], wraps with 0.2 left, then fires those in [0, 0.2].
  for (int loops = 0; loops < kMaxLoopsPerStep; ++loops) {
    const AnimationState& s = *state_;
    const float end = time_ + remaining;
    if (end < s.length || (finished_ && !s.loop)) {
      if (!finished_) {
        if (!fire(s, time_, end, at_start_)) return;
        time_ = end;
        at_start_ = false;
      }
      apply_pose();
      return;
    }
    // Reached the end of the state.
    if (!fire(s, time_, s.length, at_start_)) return;
    remaining = end - s.length;
    if (s.loop) {
      time_ = 0;
      at_start_ = true;
      // Landing exactly on the end shows the first frame now and leaves events at time 0 for the
      // next step.
      if (remaining <= 0) {
        apply_pose();
        return;
      }
      continue;
    }
    time_ = s.length;
    at_start_ = false;
    const AnimationState* next = s.next.empty() ? nullptr : controller_->state(s.next);
    if (!next) {
      finished_ = true;
      apply_pose();
      return;
    }
    // The time left over carries into the next state, so chains do not lose a fraction of a frame
    // at each link.
    enter(next);
  }
  // Reached when the passes run out; the remaining time is dropped. At a length of 1/60 s, 64
  // passes cover about 1.07 s.
  apply_pose();
}

void Animator::apply_pose() {
  if (!state_) return;
  const AnimationState& s = *state_;
  if (!s.frames.empty() || !s.alpha.empty()) {
    if (SpriteRenderer* sprite = object().get_component<SpriteRenderer>()) {
      if (!s.frames.empty()) {
        std::size_t frame = std::size_t(std::max(0.0f, time_ * s.fps));
        // Holds the last frame: six frames at 12 fps give index 6 at 0.5 s, which becomes 5.
        // Tracks longer than the frames rely on this too.
        if (frame >= s.frames.size()) frame = s.frames.size() - 1;
        if (sprite->m_sprite != s.frames[frame]) sprite->set_sprite(s.frames[frame]);
      }
      if (!s.alpha.empty()) sprite->set_alpha(sample_track(s.alpha, time_).x);
    }
  }
  if (!s.scale.empty()) object().set_local_scale(sample_track(s.scale, time_));
}

void Animator::on_enable() {
  if (!load_controller()) return;
  if (const AnimationState* s = controller_->state(controller_->default_state)) enter(s);
  // Values stored by set_bool() do not survive an enable, undeclared names included.
  parameters_ = controller_->parameters;
}

void Animator::update() { advance(m_unscaled_time ? time().unscaled_delta_time() : time().delta_time()); }

}  // namespace engine

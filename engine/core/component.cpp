/*
 * Carries a component's calls to its object and, through that, to the runtime and its routine
 * scheduler. runtime() and time() need an attached object, while the enable and routine calls
 * check for one first.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime.h"

namespace engine {

// Weak handles from weak_self share this token; clearing its target keeps it from pointing at a
// freed component.
Component::~Component() {
  if (life_) life_->target = nullptr;
}

Runtime& Component::runtime() const { return object_->runtime(); }
Time& Component::time() const { return object_->runtime().time(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) object_->refresh_components();
}

RoutineId Component::start_routine(Routine routine) {
  if (!object_ || !object_->active_in_hierarchy() || destroy_pending_) {
    // The key holds the type name alone, so later refusals for the same type stay silent, whatever
    // the object.
    log_once(std::string("routine-inactive-") + std::string(type_name()),
             std::string(type_name()) + ": routine not started, object '" +
                 (object_ ? object_->name() : std::string("?")) + "' is inactive");
    return {};
  }
  return runtime().routines().start(*this, std::move(routine));
}

void Component::stop_routine(RoutineId& id) {
  if (object_) runtime().routines().stop(id);
  // Cleared even without an object, so the caller does not keep a stale id.
  id = {};
}

void Component::stop_all_routines() {
  if (object_) runtime().routines().stop_all(*this);
}

bool Component::routine_running(const RoutineId& id) const {
  return object_ && runtime().routines().running(id);
}

}  // namespace engine

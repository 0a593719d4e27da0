/*
 * Drives the game frame by frame: a tick advances the clocks, starts new components, runs physics
 * steps, updates, routines and late updates, then destroys what was queued and changes scene if
 * asked. Components join the hook lists when they go live and leave a null behind when they go
 * dead, so a pass can run while its list changes. Queued destructions are weak references, carried
 * out in flush_destroyed. Services and single instances are looked up by slot numbers that all
 * runtimes share.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

std::size_t detail::next_service_slot() {
  static std::size_t next = 0;
  return next++;
}

Runtime::Runtime() : routines_(std::make_unique<RoutineScheduler>(time_)) {
  persistent_ = std::make_unique<Scene>(*this, "persistent");
  scene_ = std::make_unique<Scene>(*this, "untitled");
  for (auto& l : lists_) l.reserve(1024);
  scratch_objects_.reserve(256);
  previous_current_ = g_current;
  g_current = this;
}

Runtime::~Runtime() {
  // Scenes first: their destroy handlers may still use every service.
  scene_.reset();
  // The persistent scene goes second, so destroy handlers of the active scene can still reach the
  // single instances.
  persistent_.reset();
  flush_destroyed();
  // Services end in the reverse order they were made; one may still use those made before it.
  while (!services_made_.empty()) {
    RuntimeService* last = services_made_.back();
    services_made_.pop_back();
    for (auto& s : services_)
      if (s.get() == last) s.reset();
  }
  // Runtimes nest: when B was made after A, ending B makes A current again.
  if (g_current == this) g_current = previous_current_;
}

void Runtime::adopt_service(std::size_t slot, std::unique_ptr<RuntimeService> service) {
  // Slots are numbered across runtimes, so gaps are normal: a first service with slot 5 gives six
  // entries, five of them null.
  if (slot >= services_.size()) services_.resize(slot + 1);
  RuntimeService* s = service.get();
  services_[slot] = std::move(service);
  services_made_.push_back(s);
  s->begin_frame(time_.frame_);
}

Runtime& Runtime::current() { return *g_current; }
bool Runtime::has_current() { return g_current != nullptr; }

void Runtime::report_hook_exception(Component& c, const char* hook, const char* what) {
  log_once(std::string(c.type_name()) + "." + hook,
           std::string(c.type_name()) + "." + hook + " on '" + c.object().name() + "' threw: " + what);
}

// ---- component lists

void Runtime::on_component_live(Component& c) {
  // A component that has started rejoins its lists at once; a new one must first pass through
  // run_pending_starts. Bit k of hooks_ stands for lists_[k].
  if (c.started_) {
    for (int k = 0; k < 3; ++k) {
      if (!(c.hooks_ & (1 << k))) continue;
      c.list_index_[k] = int(lists_[k].size());
      lists_[k].push_back(&c);
    }
  } else if (!c.start_pending_) {
    c.start_pending_ = true;
    pending_starts_.push_back(&c);
  }
}

void Runtime::on_component_dead(Component& c) {
  for (int k = 0; k < 3; ++k) {
    if (c.list_index_[k] < 0) continue;
    // Nulled, not erased, to keep the other indexes right during a pass: when B dies in [A, B, C],
    // C stays at 2 until compact_lists moves it to 1.
    lists_[k][c.list_index_[k]] = nullptr;
    c.list_index_[k] = -1;
    lists_dirty_[k] = true;
  }
  if (c.start_pending_) {
    c.start_pending_ = false;
    // The entry may be missing here because run_pending_starts has swapped it into its scratch
    // list; the live_ test there then skips it.
    auto it = std::find(pending_starts_.begin(), pending_starts_.end(), &c);
    if (it != pending_starts_.end()) *it = nullptr;
  }
}

void Runtime::run_pending_starts() {
  while (!pending_starts_.empty()) {
    pending_starts_scratch_.clear();
    // Starts requested by on_start go to the emptied list and run in the next round. A component
    // switched off and on meanwhile can be in both lists; started_ makes the second entry do
    // nothing.
    pending_starts_scratch_.swap(pending_starts_);
    for (std::size_t i = 0; i < pending_starts_scratch_.size(); ++i) {
      Component* c = pending_starts_scratch_[i];
      if (!c || c->started_ || !c->live_) continue;
      c->start_pending_ = false;
      c->started_ = true;
      invoke(*c, "on_start", [c] { c->on_start(); });
      if (c->live_) {
        for (int k = 0; k < 3; ++k) {
          // started_ is set before on_start, so a component that switches itself off and on in
          // that hook is already listed; the index test prevents a second entry.
          if (!(c->hooks_ & (1 << k)) || c->list_index_[k] >= 0) continue;
          c->list_index_[k] = int(lists_[k].size());
          lists_[k].push_back(c);
        }
      }
    }
    pending_starts_scratch_.clear();
  }
}

void Runtime::run_list(int which) {
  auto& list = lists_[which];
  // The count is taken up front, so components added during the pass wait for the next one.
  std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    switch (which) {
      case 0: invoke(*c, "update", [c] { c->update(); }); break;
      case 1: invoke(*c, "fixed_update", [c] { c->fixed_update(); }); break;
      default: invoke(*c, "late_update", [c] { c->late_update(); }); break;
    }
  }
}

void Runtime::compact_lists() {
  for (int k = 0; k < 3; ++k) {
    if (!lists_dirty_[k]) continue;
    auto& list = lists_[k];
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      list[i]->list_index_[k] = int(out);
      list[out++] = list[i];
    }
    list.resize(out);
    lists_dirty_[k] = false;
  }
}

// ---- frame

void Runtime::add_fixed_step_system(FixedStepSystem* system) { fixed_systems_.push_back(system); }
void Runtime::remove_fixed_step_system(FixedStepSystem* system) {
  fixed_systems_.erase(std::remove(fixed_systems_.begin(), fixed_systems_.end(), system), fixed_systems_.end());
}

void Runtime::fixed_step() {
  // While this is set, time() and delta_time() give the physics clock to hooks, systems and
  // routines. It is cleared before the pending starts, so on_start reads the frame's clock.
  time_.in_fixed_step_ = true;
  run_list(1);
  for (std::size_t i = 0; i < fixed_systems_.size(); ++i) fixed_systems_[i]->fixed_step(Time::kFixedDeltaTime);
  routines_->resume_fixed_waits();
  time_.in_fixed_step_ = false;
  run_pending_starts();
}

void Runtime::tick(int64_t real_delta_us) {
  if (real_delta_us < 0) real_delta_us = 0;
  ++time_.frame_;
  time_.real_us_ += real_delta_us;
  time_.unscaled_delta_ = float(real_delta_us * 1e-6);
  // Scaled game time in whole microseconds; the fraction is carried (in 1/1024 us).
  int64_t scaled_units = int64_t(std::llround(double(real_delta_us) * 1024.0 * time_.time_scale_)) + time_.game_remainder_;
  // At scale 0.5, a 16667 us frame gives 8533504 units: 8333 us and 512 left over. The same frame
  // again then gives 8334 us, so no time is lost.
  int64_t game_delta = scaled_units / 1024;
  time_.game_remainder_ = scaled_units % 1024;
  time_.game_us_ += game_delta;
  time_.delta_ = float(game_delta * 1e-6);
  // By index: a service may make another one while it begins its frame.
  for (std::size_t i = 0; i < services_made_.size(); ++i) services_made_[i]->begin_frame(time_.frame_);

  run_pending_starts();
  time_.fixed_accum_us_ += game_delta;
  int steps = 0;
  // A 50000 us frame runs two steps and keeps 10000 us for later. With the limit at 8, a 200000 us
  // frame runs eight steps and the remaining 40000 us are dropped below.
  while (time_.fixed_accum_us_ >= Time::kFixedStepUs && steps < max_fixed_steps_per_frame) {
    time_.fixed_accum_us_ -= Time::kFixedStepUs;
    time_.fixed_us_ += Time::kFixedStepUs;
    fixed_step();
    ++steps;
  }
  // After a long stall, drop the backlog instead of spiralling.
  if (time_.fixed_accum_us_ >= Time::kFixedStepUs) time_.fixed_accum_us_ = 0;

  run_pending_starts();
  run_list(0);
  routines_->resume_frame_waits();
  // Components created by updates or routines start here and still get this frame's late_update;
  // their first update comes in the next frame.
  run_pending_starts();
  run_list(2);
  flush_destroyed();
  compact_lists();
  if (!pending_scene_.empty()) {
    std::string name = std::move(pending_scene_);
    // Cleared before loading, so a scene requested by a handler during the load is kept for the
    // end of the next frame.
    pending_scene_.clear();
    load_scene_now(name);
  }
}

void Runtime::run_frames(int n) {
  for (int i = 0; i < n; ++i) {
    ++headless_frames_;
    // Fixed 1/60 s frames: the n-th frame ends at round(n * 1e6 / 60) us, so nothing drifts.
    int64_t end = (headless_frames_ * 1000000 + 30) / 60;
    // The first three frames last 16667, 16666 and 16667 us, together exactly 50000.
    int64_t start = ((headless_frames_ - 1) * 1000000 + 30) / 60;
    tick(end - start);
  }
}

// ---- destruction

void Runtime::run_destroy_handlers(Object& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    routines_->stop_all(*c);
    if (c->created_) {
      c->created_ = false;
      invoke(*c, "on_destroy", [c] { c->on_destroy(); });
    }
    // Stopped a second time because on_destroy may have started new routines, and a routine record
    // points to its owner.
    routines_->stop_all(*c);
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) run_destroy_handlers(*o.children_[i]);
}

void Runtime::destroy_object_now(Object& o) {
  o.set_dying();
  o.refresh_activation();
  run_destroy_handlers(o);
  std::unique_ptr<Object> owned = o.detach_from_parent();
  owned.reset();
}

void Runtime::destroy_component_now(Component& c) {
  Object& o = *c.object_;
  c.dying_ = true;
  o.refresh_components();
  routines_->stop_all(c);
  if (c.created_) {
    c.created_ = false;
    invoke(c, "on_destroy", [&c] { c.on_destroy(); });
  }
  routines_->stop_all(c);
  // Searched only now, since on_destroy may have changed the component list.
  auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](auto& p) { return p.get() == &c; });
  if (it != o.components_.end()) o.components_.erase(it);
}

void Runtime::flush_destroyed() {
  // Handlers may queue more, hence the rounds; what is left after 16 stays queued for the next
  // flush. An entry whose target already went, say with its parent, reads as null and is skipped.
  for (int round = 0; round < 16 && (!destroy_queue_.empty() || !component_destroy_queue_.empty()); ++round) {
    component_destroy_scratch_.clear();
    component_destroy_scratch_.swap(component_destroy_queue_);
    for (auto& w : component_destroy_scratch_)
      if (Component* c = w.get()) destroy_component_now(*c);
    component_destroy_scratch_.clear();

    destroy_scratch_.clear();
    destroy_scratch_.swap(destroy_queue_);
    for (auto& w : destroy_scratch_)
      if (Object* o = w.get()) destroy_object_now(*o);
    destroy_scratch_.clear();
  }
}

// ---- scenes

void Runtime::unload_active_scene() {
  flush_destroyed();
  scene_->destroy_all();
  // Catches what the destroy handlers queued in the persistent scene, before the services are
  // told.
  flush_destroyed();
  for (std::size_t i = 0; i < services_made_.size(); ++i) services_made_[i]->scene_unloaded();
}

void Runtime::load_scene(std::string_view name) { pending_scene_ = std::string(name); }

bool Runtime::load_scene_now(std::string_view name) {
  // Resolved before anything is unloaded, so an unknown name leaves the active scene running.
  SceneBuilder builder = scene_resolver_ ? scene_resolver_(name) : SceneBuilder{};
  if (!builder) {
    log("scene '" + std::string(name) + "' not found");
    if (missing_scene_) missing_scene_(name);
    return false;
  }
  unload_active_scene();
  scene_ = std::make_unique<Scene>(*this, std::string(name));
  bool built = builder(*this, *scene_);
  // A failed build still leaves the new scene active and calls the loaded handler; only the return
  // value tells the caller.
  if (!built) log("scene '" + std::string(name) + "' could not be built completely");
  if (scene_loaded_) scene_loaded_(*scene_);
  return built;
}

// ---- single instances

std::size_t Runtime::next_single_instance_slot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Component* Runtime::find_single_instance(std::size_t slot) {
  // The slot holds a weak reference, so a destroyed instance reads as null and single_instance
  // makes a new one.
  return slot < singletons_.size() ? singletons_[slot].get() : nullptr;
}

Object* Runtime::create_single_instance_object(std::string_view name) {
  return persistent_->create_object(std::string(name));
}

void Runtime::register_single_instance(std::size_t slot, Component* c) {
  if (slot >= singletons_.size()) singletons_.resize(slot + 1);
  singletons_[slot] = c->weak_self<Component>();
}

}  // namespace engine

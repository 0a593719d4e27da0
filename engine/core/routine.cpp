#include "engine/core/routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/frame_allocator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) { return frame_allocator::allocate(size); }
void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
  frame_allocator::deallocate(p, size);
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  failed = true;
  Component* owner = record ? record->owner : nullptr;
  std::string type = owner ? std::string(owner->type_name()) : "?";
  std::string where = owner ? " on '" + owner->object().name() + "'" : "";
  log_once(type + ".routine", "routine of " + type + where + " stopped by an exception: " + what);
  if (record) record->stop_requested = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A failed sub-routine does not hand control back: its parents end with it.
  if (h.promise().failed) return std::noop_coroutine();
  if (auto parent = h.promise().continuation) return parent;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  handle_.promise().record = parent.promise().record;
  handle_.promise().continuation = parent;
  return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineRecord* r = h.promise().record;
  if (!r || !r->scheduler) return;  // a routine never started: stays suspended until destroyed
  r->scheduler->register_wait(h, kind, duration_us);
}

namespace {
int64_t to_us(double seconds) { return seconds > 0 ? int64_t(seconds * 1e6 + 0.5) : 0; }
}  // namespace

WaitAwaiter wait_seconds(double seconds) { return {WaitKind::GameTime, to_us(seconds)}; }
WaitAwaiter wait_real_seconds(double seconds) { return {WaitKind::RealTime, to_us(seconds)}; }
WaitAwaiter next_frame() { return {WaitKind::Frame, 0}; }
WaitAwaiter next_fixed_step() { return {WaitKind::FixedStep, 0}; }

// ---- scheduler

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : records_)
    if (r.in_use && r.root) r.root.destroy();
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  RoutineRecord* r;
  if (!free_.empty()) {
    r = free_.back();
    free_.pop_back();
  } else {
    r = grow();
  }
  r->owner = &owner;
  r->scheduler = this;
  r->root = r->leaf = routine.release();
  r->root.promise().record = r;
  r->in_use = true;
  r->running = false;
  r->stop_requested = false;
  r->ticket = 0;
  r->prev = nullptr;
  r->next = owner.routines_;
  if (owner.routines_) owner.routines_->prev = r;
  owner.routines_ = r;
  ++active_;
  RoutineId id{r, r->serial};
  resume(*r);  // runs at once up to its first wait
  return id;
}

RoutineRecord* RoutineScheduler::grow() {
  // Records come in doubling batches and the queues keep room for all of them, so a battle
  // whose routines overlap a little more than before seldom reaches for the heap.
  std::size_t batch = std::max<std::size_t>(kRecordBatch, records_.size());
  free_.reserve(records_.size() + batch);
  for (std::size_t i = 0; i < batch; ++i) free_.push_back(&records_.emplace_back());
  std::size_t room = 2 * records_.size();
  frame_queue_.reserve(room);
  fixed_queue_.reserve(room);
  due_.reserve(room);
  timed_.reserve(room);
  held_.reserve(room);
  RoutineRecord* r = free_.back();
  free_.pop_back();
  return r;
}

void RoutineScheduler::register_wait(Routine::Handle leaf, WaitKind kind, int64_t duration_us) {
  RoutineRecord* r = leaf.promise().record;
  r->leaf = leaf;
  if (r->stop_requested) return;  // stopped while running: ends at this wait
  Entry e{r, next_ticket_++, 0, time_.frame_count(), kind};
  r->ticket = e.ticket;
  switch (kind) {
    case WaitKind::GameTime: e.wake_us = time_.game_us() + duration_us; break;
    case WaitKind::RealTime: e.wake_us = time_.real_us() + duration_us; break;
    default: break;
  }
  if (kind == WaitKind::GameTime) {
    // Stopped routines leave their entries behind until they are due; when those fill the
    // room the live waits were given, they go, so the heap never outgrows it.
    if (timed_.size() == timed_.capacity()) drop_stale_timed();
    timed_.push_back(e);
    std::push_heap(timed_.begin(), timed_.end(), WakesLater{});
    return;
  }
  (kind == WaitKind::FixedStep ? fixed_queue_ : frame_queue_).push_back(e);
}

void RoutineScheduler::drop_stale_timed() {
  std::erase_if(timed_, [](const Entry& e) { return e.record->ticket != e.ticket; });
  std::make_heap(timed_.begin(), timed_.end(), WakesLater{});
}

void RoutineScheduler::resume(RoutineRecord& r) {
  r.ticket = 0;
  r.running = true;
  r.leaf.resume();
  r.running = false;
  if (r.stop_requested || r.root.done()) release(r);
}

void RoutineScheduler::release(RoutineRecord& r) {
  if (!r.in_use) return;
  Component* owner = r.owner;
  if (r.prev) r.prev->next = r.next;
  else if (owner && owner->routines_ == &r) owner->routines_ = r.next;
  if (r.next) r.next->prev = r.prev;
  Routine::Handle root = r.root;
  r = RoutineRecord{nullptr, {}, {}, nullptr, nullptr, this, 0, r.serial + 1, false, false, false};
  free_.push_back(&r);
  --active_;
  if (root) root.destroy();  // also destroys any sub-routine it was awaiting
}

void RoutineScheduler::stop(RoutineId id) {
  if (!running(id)) return;
  RoutineRecord& r = *id.record;
  if (r.running) {
    r.stop_requested = true;  // finishes its current step, ends at its next wait
    return;
  }
  release(r);
}

void RoutineScheduler::stop_all(Component& owner) {
  RoutineRecord* r = owner.routines_;
  while (r) {
    RoutineRecord* next = r->next;
    if (r->running) r->stop_requested = true;
    else release(*r);
    r = next;
  }
}

bool RoutineScheduler::running(const RoutineId& id) const {
  return id.record && id.record->in_use && id.record->serial == id.serial && !id.record->stop_requested;
}

bool RoutineScheduler::due(const Entry& e) const {
  if (e.frame >= time_.frame_count() && e.kind != WaitKind::FixedStep) return false;  // not in the frame it began
  switch (e.kind) {
    case WaitKind::GameTime: return time_.game_us() >= e.wake_us;
    case WaitKind::RealTime: return time_.real_us() >= e.wake_us;
    default: return true;
  }
}

// The due game-time waits join due_; those begun in this frame wait for the next one.
void RoutineScheduler::take_due_timed() {
  held_.clear();
  int64_t now = time_.game_us();
  while (!timed_.empty() && timed_.front().wake_us <= now) {
    std::pop_heap(timed_.begin(), timed_.end(), WakesLater{});
    Entry e = timed_.back();
    timed_.pop_back();
    if (e.record->ticket != e.ticket) continue;  // stopped or superseded
    (due(e) ? due_ : held_).push_back(e);
  }
  for (const Entry& e : held_) {
    timed_.push_back(e);
    std::push_heap(timed_.begin(), timed_.end(), WakesLater{});
  }
  held_.clear();
}

void RoutineScheduler::drain(std::vector<Entry>& queue, bool with_timed) {
  due_.clear();
  // Compacted in place: the waits that go on keep their order at the front.
  std::size_t kept = 0;
  for (std::size_t i = 0, n = queue.size(); i < n; ++i) {
    const Entry& e = queue[i];
    if (e.record->ticket != e.ticket) continue;  // stopped or superseded
    if (due(e)) due_.push_back(e);
    else if (kept != i) queue[kept++] = e;
    else ++kept;
  }
  queue.resize(kept);
  if (with_timed) {
    std::size_t untimed = due_.size();
    take_due_timed();
    if (due_.size() != untimed)
      std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) { return a.ticket < b.ticket; });
  }
  // Resume in the order the waits began; new waits join the queues after the kept ones.
  for (std::size_t i = 0; i < due_.size(); ++i) {
    Entry e = due_[i];
    if (e.record->ticket == e.ticket) resume(*e.record);
  }
  due_.clear();
}

void RoutineScheduler::resume_frame_waits() { drain(frame_queue_, true); }
void RoutineScheduler::resume_fixed_waits() { drain(fixed_queue_, false); }

}  // namespace engine

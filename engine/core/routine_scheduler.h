#pragma once
// Keeps waiting routines and resumes them when their wait is over. Records are reused, so
// resuming and restarting routines in battle does not touch the heap.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;
class Time;

struct RoutineRecord {
  Component* owner = nullptr;
  Routine::Handle root{};
  Routine::Handle leaf{};  // the frame suspended at a wait
  RoutineRecord* prev = nullptr;  // the owner's list
  RoutineRecord* next = nullptr;
  class RoutineScheduler* scheduler = nullptr;
  uint64_t ticket = 0;    // matches the queue entry of the current wait; 0 = none
  uint32_t serial = 1;    // bumped on release so stale ids read as ended
  bool in_use = false;
  bool running = false;
  bool stop_requested = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Time& time) : time_(time) {}
  ~RoutineScheduler();

  RoutineId start(Component& owner, Routine routine);
  void stop(RoutineId id);
  void stop_all(Component& owner);
  bool running(const RoutineId& id) const;

  // After the frame updates: routines waiting for a frame, for game time or real time.
  void resume_frame_waits();
  // After each physics step.
  void resume_fixed_waits();

  std::size_t active_count() const { return active_; }

  void register_wait(Routine::Handle leaf, WaitKind kind, int64_t duration_us);

 private:
  struct Entry {
    RoutineRecord* record;
    uint64_t ticket;
    int64_t wake_us;
    int64_t frame;
    WaitKind kind;
  };
  void resume(RoutineRecord& r);
  void release(RoutineRecord& r);
  bool due(const Entry& e) const;
  // Resumes the due waits of queue and, for frame waits, the due game-time waits, in ticket order.
  void drain(std::vector<Entry>& queue, bool with_timed);
  void take_due_timed();
  struct WakesLater {  // the heap's order: the earliest wake at the front
    bool operator()(const Entry& a, const Entry& b) const { return a.wake_us > b.wake_us; }
  };
  void drop_stale_timed();
  RoutineRecord* grow();
  static constexpr std::size_t kRecordBatch = 64;

  Time& time_;
  std::deque<RoutineRecord> records_;
  std::vector<RoutineRecord*> free_;
  std::vector<Entry> frame_queue_, fixed_queue_, due_;
  // Game-time waits, a heap with the earliest wake at the front: most of them sleep for many
  // frames, so a frame looks at the ones that are due and not at all of them.
  std::vector<Entry> timed_, held_;
  uint64_t next_ticket_ = 1;
  std::size_t active_ = 0;
};

}  // namespace engine

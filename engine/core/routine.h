#pragma once
// Routines: C++20 coroutines that wait in game time, real time, frames or physics steps.
//
//   engine::Routine Blink::run() {
//     while (true) { flash(); co_await engine::wait_seconds(0.5f); }
//   }
//   start_routine(run());
//
// A routine belongs to a component and ends when its object is deactivated or destroyed.
// Awaiting another Routine runs it to completion as a sub-routine. An exception ends the whole
// routine, sub-routine and the parents awaiting it; it is logged once per component type.
#include <coroutine>
#include <cstdint>

namespace engine {

class Component;
struct RoutineRecord;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineRecord* record = nullptr;
    std::coroutine_handle<> continuation;  // the awaiting parent of a sub-routine
    bool failed = false;                   // ended by an exception: the parent ends too

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return bool(handle_); }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it as a sub-routine of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

enum class WaitKind : uint8_t { None, GameTime, RealTime, Frame, FixedStep };

// Identifies a started routine; stays safe to use after the routine has ended.
struct RoutineId {
  RoutineRecord* record = nullptr;
  uint32_t serial = 0;
  explicit operator bool() const { return record != nullptr; }
};

struct WaitAwaiter {
  WaitKind kind;
  int64_t duration_us;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time (frozen while the time scale is 0). A wait of zero or
// less still waits one frame.
WaitAwaiter wait_seconds(double seconds);
// Waits this many seconds of real time, also while the game is paused.
WaitAwaiter wait_real_seconds(double seconds);
// Waits until the next frame.
WaitAwaiter next_frame();
// Waits until after the next physics step.
WaitAwaiter next_fixed_step();

}  // namespace engine

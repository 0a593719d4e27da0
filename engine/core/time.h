#pragma once
// Game and real clocks of the runtime. Times are counted in integer microseconds so that
// long runs never drift ("wait 1 s" lands exactly on the frame it should).
#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr int64_t kFixedStepUs = 20000;  // 0.02 s physics step
  static constexpr float kFixedDeltaTime = 0.02f;

  // Seconds of game time since start (frozen while the time scale is 0).
  double time() const { return in_fixed_step_ ? fixed_us_ * 1e-6 : game_us_ * 1e-6; }
  // Scaled seconds of this frame; inside a physics step, the fixed step.
  float delta_time() const { return in_fixed_step_ ? kFixedDeltaTime : delta_; }
  float fixed_delta_time() const { return kFixedDeltaTime; }
  double unscaled_time() const { return real_us_ * 1e-6; }
  float unscaled_delta_time() const { return unscaled_delta_; }
  float time_scale() const { return time_scale_; }
  void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }
  int64_t frame_count() const { return frame_; }
  bool in_fixed_step() const { return in_fixed_step_; }

  int64_t game_us() const { return game_us_; }
  int64_t real_us() const { return real_us_; }
  int64_t fixed_us() const { return fixed_us_; }

 private:
  friend class Runtime;
  int64_t frame_ = 0;
  int64_t game_us_ = 0;
  int64_t real_us_ = 0;
  int64_t fixed_us_ = 0;        // game time of the last physics step
  int64_t fixed_accum_us_ = 0;  // game time not yet covered by physics steps
  int64_t game_remainder_ = 0;  // sub-microsecond carry of scaled time, in 1/1024 us
  float delta_ = 0;
  float unscaled_delta_ = 0;
  float time_scale_ = 1;
  bool in_fixed_step_ = false;
};

}  // namespace engine

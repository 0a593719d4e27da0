// Sixty enemy tanks driving, probing and firing at one player in test_crowd: the game's whole
// tick over 10 game seconds (600 frames, 500 physics steps, bullets and all) beside the time
// b2World::Step alone took on the same bodies in those same 500 steps (Box2D's own step timer,
// read after every step), side by side in one run. Stepping the world again by itself
// afterwards would not do: without the game's forces the tanks stop and fall asleep.
// Counters: milliseconds for each, their ratio (goal: at most 1.5), heap allocations per frame
// of the game after warm-up (goal: 0), and what was in the world.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "alloc_counter.h"
#include "app/game_app.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/object_pool.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "game/register_game.h"
#include "game/reset_game_statics.h"
#include "game/tank/player_stats_script.h"

namespace enemy_crowd_bench {

constexpr int kFrames = 600;  // 10 s at 60 frames a second
constexpr int kSteps = 500;   // the same 10 s in physics steps of 0.02 s
constexpr int kRounds = 3;

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// The measured frames alone, out of line so that a profiler can be told to count just them:
//   valgrind --tool=callgrind --toggle-collect='enemy_crowd_bench::run_measured_frames*'
[[gnu::noinline]] void run_measured_frames(engine::Runtime& rt, int frames) { rt.run_frames(frames); }

// Adds up what b2World::Step took, step by step, as Box2D's own profile reports it.
class StepTimer final : public engine::FixedStepSystem {
 public:
  explicit StepTimer(b2World& world) : world_(world) {}
  void fixed_step(float) override {
    total_ms += world_.GetProfile().step;
    ++steps;
  }
  double total_ms = 0;
  int steps = 0;

 private:
  b2World& world_;
};

struct Crowd {
  engine::Runtime rt;
  PlayerStatsScript* player = nullptr;

  Crowd() {
    app::install_scene_resolver(rt);
    rt.load_scene_now("test_crowd");
    rt.run_frames(1);
    // Send the briefing away as a player would; game time stands still until it is gone.
    for (const char* path : {"Interface/Canvas/PanelText/Panel/ButtonStart", "Interface/CanvasTwo/PanelText/Panel/ButtonStart"})
      if (engine::Object* b = rt.scene().find(path))
        if (auto* button = b->get_component<engine::Button>()) button->click();
    for (int i = 0; i < 120 && rt.time().time_scale() == 0; ++i) rt.run_frames(1);
    if (engine::Object* tank = rt.scene().find_with_tag("Player")) player = tank->get_component<PlayerStatsScript>();
  }
  // The player outlives the crowd's fire, so the tanks keep driving and shooting at it.
  void keep_player_alive() {
    if (player) player->m_health = 1e9f;
  }
  int enemies() {
    engine::Object* e = rt.scene().find("Level/Enemy");
    return e ? int(e->child_count()) : 0;
  }
};

// The bits of every body's pose and velocity after the run: a change in it means the game
// played differently, which a speed-up must not do.
double world_hash(engine::Runtime& rt) {
  uint32_t h = 2166136261u;
  auto mix = [&](float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    h = (h ^ bits) * 16777619u;
  };
  for (const engine::physics_detail::BodyRecord* b : engine::physics(rt).state().bodies) {
    const b2Body& body = *b->body;
    mix(body.GetPosition().x), mix(body.GetPosition().y), mix(body.GetAngle());
    mix(body.GetLinearVelocity().x), mix(body.GetLinearVelocity().y), mix(body.GetAngularVelocity());
  }
  return double(h);
}

void BM_EnemyCrowdTickVersusBox2D(benchmark::State& state) {
  game::register_game_components();
  engine::global_store().reset_in_memory();
  game::reset_game_statics();
  Crowd crowd;
  crowd.keep_player_alive();
  // Warm-up: every tank engaged, pools, routine frames and caches settled.
  crowd.rt.run_frames(8 * kFrames);
  // After the physics world in the step, so each step's own time is read right after it.
  StepTimer timer(engine::physics(crowd.rt).state().world);
  crowd.rt.add_fixed_step_system(&timer);
  double tick_ms = 1e30, step_ms = 0;
  uint64_t allocs = 0;
  int steps = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      crowd.keep_player_alive();
      timer.total_ms = 0;
      timer.steps = 0;
      uint64_t before = bench::allocation_count();
      auto t0 = Clock::now();
      run_measured_frames(crowd.rt, kFrames);
      double ms = ms_since(t0);
      allocs += bench::allocation_count() - before;
      if (ms < tick_ms) {
        tick_ms = ms;
        step_ms = timer.total_ms;
        steps = timer.steps;
      }
    }
  }
  crowd.rt.remove_fixed_step_system(&timer);
  state.counters["tick_ms"] = tick_ms;
  state.counters["box2d_step_ms"] = step_ms;
  state.counters["ratio"] = tick_ms / step_ms;
  state.counters["allocs_per_frame"] = double(allocs) / double(kRounds * kFrames * state.iterations());
  state.counters["enemies"] = crowd.enemies();
  state.counters["bodies"] = engine::physics(crowd.rt).body_count();
  state.counters["steps"] = steps;
  state.counters["world_hash"] = world_hash(crowd.rt);
}
BENCHMARK(BM_EnemyCrowdTickVersusBox2D)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace enemy_crowd_bench

// The component runtime's hot paths: a frame of many objects, a broadcast, a pool round trip,
// resuming routines. The "allocs" counters are heap allocations per iteration (goal: 0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "alloc_counter.h"
#include "engine/assets/assets.h"
#include "engine/assets/component_registry.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/callback_list.h"
#include "engine/events/messenger.h"
#include "engine/pool/object_pool.h"

namespace {

struct Spinner : engine::Component {
  TREADFIRE_COMPONENT(Spinner)
 public:
  float angle = 0;
  void update() override { angle += time().delta_time(); }
};

struct Listener {
  float sum = 0;
  void on_value(float v) { sum += v; }
};

struct Waiter : engine::Component {
  TREADFIRE_COMPONENT(Waiter)
 public:
  int wakes = 0;
  // Never returns: it suspends until the next frame, counts the wake and suspends again, so one
  // started routine gives one resume per frame for as long as the benchmark runs.
  engine::Routine loop() {
    for (;;) {
      co_await engine::next_frame();
      ++wakes;
    }
  }
};

void BM_FrameOf10000Objects(benchmark::State& state) {
  engine::Runtime rt;
  for (int i = 0; i < 10000; ++i) rt.scene().create_object("o")->add_component<Spinner>();
  // Two frames run before the count is taken, so work done only in an object's first frames stays
  // out of both the timing and allocs.
  rt.run_frames(2);
  uint64_t before = bench::allocation_count();
  for (auto _ : state) rt.run_frames(1);
  // kAvgIterations divides the difference by the number of iterations: 500 allocations over 1000
  // iterations show as 0.5, so even a rare allocation keeps the counter above 0.
  state.counters["allocs"] = benchmark::Counter(double(bench::allocation_count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

void BM_CallbackListOf10(benchmark::State& state) {
  engine::CallbackList<float> list;
  float sum = 0;
  // The lambdas capture sum by reference, so sum must outlive the calls; each invoke(1.0f) adds 10
  // to it.
  for (int i = 0; i < 10; ++i) list.add([&sum](float v) { sum += v; });
  list.invoke(1.0f);
  uint64_t before = bench::allocation_count();
  for (auto _ : state) list.invoke(1.0f);
  // Makes sum observable, so the optimizer cannot drop the additions as dead work.
  benchmark::DoNotOptimize(sum);
  state.counters["allocs"] = benchmark::Counter(double(bench::allocation_count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CallbackListOf10);

void BM_BroadcastTo10Listeners(benchmark::State& state) {
  engine::Messenger m;
  Listener listeners[10];
  for (auto& l : listeners) m.add_listener("pl1_hp", &l, &Listener::on_value);
  m.broadcast("pl1_hp", 1.0f);
  uint64_t before = bench::allocation_count();
  for (auto _ : state) m.broadcast("pl1_hp", 1.0f);
  state.counters["allocs"] = benchmark::Counter(double(bench::allocation_count() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(BM_BroadcastTo10Listeners);

void BM_PoolSpawnDespawn(benchmark::State& state) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "treadfire-bench-assets";
  std::filesystem::create_directories(dir / "Prefabs/Tank");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before preload asks for it.
  std::ofstream(dir / "Prefabs/Tank/Bullet.json")
      << R"({"name":"Bullet","children":[{"name":"sprite"},{"name":"trail"}]})";
  engine::Runtime rt;
  // Replaces the default folders, so the prefab found is the one written above.
  rt.assets().set_roots({dir.string()});
  rt.pool().preload("Prefabs/Tank/Bullet", 20);
  engine::Object* warm = rt.pool().spawn("Prefabs/Tank/Bullet", engine::Vec2{1, 1}, 0);
  rt.pool().despawn(warm);
  uint64_t before = bench::allocation_count();
  for (auto _ : state) {
    // Each spawn is paired with a despawn, so one object is in use at a time and the 20 preloaded
    // ones are not used up.
    engine::Object* o = rt.pool().spawn("Prefabs/Tank/Bullet", engine::Vec2{1, 2}, 45);
    rt.pool().despawn(o);
  }
  state.counters["allocs"] = benchmark::Counter(double(bench::allocation_count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolSpawnDespawn);

void BM_Resume1000WaitingRoutines(benchmark::State& state) {
  engine::Runtime rt;
  for (int i = 0; i < 1000; ++i) {
    auto* w = rt.scene().create_object("w")->add_component<Waiter>();
    w->start_routine(w->loop());
  }
  // The first frames bring all 1000 routines to their wait before counting; after that one frame
  // is one resume for each of them.
  rt.run_frames(3);
  uint64_t before = bench::allocation_count();
  for (auto _ : state) rt.run_frames(1);
  state.counters["allocs"] = benchmark::Counter(double(bench::allocation_count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Resume1000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

// A huge level's static objects: N box colliders made at once, overlapping in clumps, and the
// scene ended before any physics step (a level left at once, or while time stands still).
// Counter: microseconds per collider; goal: at N = 100,000 at most 3 times that of N = 10,000
// (Box2D's broad phase scans its list of moved proxies for each one removed, which made it 7
// times, quadratic, until the list is emptied before removals).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"

namespace {

void BM_ManyStaticColliders(benchmark::State& state) {
  const int count = int(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    auto rt_owner = std::make_unique<engine::Runtime>();
    engine::Runtime& rt = *rt_owner;
    engine::physics(rt);
    std::mt19937 rng(3);
    // Ten per square unit: every box overlaps several others.
    float side = std::sqrt(float(count) / 10.0f);
    std::uniform_real_distribution<float> at(0, side);
    for (int i = 0; i < count; ++i) {
      engine::Object* o = rt.scene().create_object("crate");
      o->set_position(engine::Vec2{at(rng), at(rng)});
      o->add_component<engine::BoxCollider>()->set_size({0.9f, 0.9f});
    }
    rt_owner.reset();  // ends the scene: every body is switched off and removed
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["us_per_collider"] = seconds * 1e6 / (double(count) * double(state.iterations()));
}

}  // namespace

BENCHMARK(BM_ManyStaticColliders)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A battle frame: 300 bullets in flight, 20 explosions playing, two tanks firing, in the test
// level. Bullets and explosions that end are replaced from the pool, so the load stays steady.
// "allocs" is heap allocations per frame after warm-up (goal: 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "app/game_app.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/pool/object_pool.h"
#include "engine/store/key_value_store.h"
#include "game/reset_game_statics.h"
#include "game/register_game.h"
#include "game/weapons/abstract_gun_script.h"

namespace {

constexpr int kBullets = 300;
constexpr int kExplosions = 20;

struct Battle {
  engine::Runtime rt;
  engine::Random rng{7};
  std::vector<engine::Object*> bullets, explosions;
  std::vector<AbstractGunScript*> guns;

  Battle() {
    app::install_scene_resolver(rt);
    rt.load_scene_now("level_test");
    rt.pool().preload("Prefabs/Tank/Bullet", kBullets + 40);
    rt.pool().preload("Prefabs/Tank/Explosion", kExplosions + 60);
    for (int i = 0; i < 2; ++i) {
      engine::Object* tank = rt.pool().spawn(i == 0 ? "Prefabs/Tank/Player/Tank_1" : "Prefabs/Tank/Player/Tank_2",
                                             engine::Vec2{4.0f + 3.0f * float(i), 8.0f}, -90.0f);
      if (auto* gun = tank ? tank->find("turret/gun")->get_component<AbstractGunScript>() : nullptr) guns.push_back(gun);
    }
    bullets.reserve(kBullets);
    explosions.reserve(kExplosions);
  }

  engine::Vec2 somewhere() { return {rng.range(2.0f, 30.0f), rng.range(2.0f, 14.0f)}; }

  // Keeps the counts up: whatever went back to the pool is replaced.
  void top_up(std::vector<engine::Object*>& live, int count, const char* path) {
    std::erase_if(live, [](engine::Object* o) { return !o->active_self(); });
    while (int(live.size()) < count)
      if (engine::Object* o = rt.pool().spawn(path, somewhere(), rng.range(0.0f, 360.0f))) live.push_back(o);
      else break;
  }

  void frame() {
    top_up(bullets, kBullets, "Prefabs/Tank/Bullet");
    top_up(explosions, kExplosions, "Prefabs/Tank/Explosion");
    for (auto* gun : guns) gun->Shoot();
    rt.run_frames(1);
  }
};

void BM_BattleFrame(benchmark::State& state) {
  game::register_game_components();
  engine::global_store().reset_in_memory();
  game::reset_game_statics();
  Battle battle;
  for (int i = 0; i < 600; ++i) battle.frame();  // warm-up: pools, clips and caches settle
  uint64_t before = bench::allocation_count();
  for (auto _ : state) battle.frame();
  state.counters["allocs"] = benchmark::Counter(double(bench::allocation_count() - before), benchmark::Counter::kAvgIterations);
  state.counters["bullets"] = double(battle.bullets.size());
  state.counters["explosions"] = double(battle.explosions.size());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

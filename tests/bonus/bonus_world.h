#pragma once
// An empty headless scene with hand-built tanks and the pickup templates from the pool.
#include <gtest/gtest.h>

#include <string>

#include "damage/damage_probes.h"
#include "engine/core/layers.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/object_pool.h"
#include "game/effects/effect_system.h"
#include "game/tank/player_stats_script.h"
#include "support/scenario.h"

namespace test {

struct BonusWorld : ::testing::Test {
  Scenario s;
  IntEvents purse;
  TextEvents green, white, gold;

  BonusWorld() {
    EffectSystem::ADD_DOLLAR_2X = 1;  // shared by every tank, so also across tests
    auto& m = s.runtime().messenger();
    m.add_listener("pl1_mon", &purse, &IntEvents::take);
    m.add_listener("TxG", &green, &TextEvents::take);
    m.add_listener("TxN", &white, &TextEvents::take);
    m.add_listener("TxGL", &gold, &TextEvents::take);
  }

  // Frames are 1/60 s and physics steps 0.02 s: two frames always hold a step.
  void physics_step() { s.step(2); }

  engine::ObjectPool& pool() { return s.runtime().pool(); }
  int64_t spawned(const std::string& path) {
    auto counts = pool().spawn_counts();
    auto it = counts.find(path);
    return it == counts.end() ? 0 : it->second;
  }

  // A round body tagged tag on the player layer, with the player's stats unless told otherwise.
  engine::Object* tank(const char* name, engine::Vec2 at, bool stats = true, const char* tag = "Player",
                       bool effects = false) {
    engine::Object* o = inactive_object(s.scene(), name, at);
    o->set_tag(tag);
    o->set_layer(engine::layer_index("Player"));
    o->add_component<engine::Rigidbody>()->set_linear_drag(0);
    o->add_component<engine::CircleCollider>()->set_radius(0.45f);
    o->add_component<DamageScript>();
    if (stats) o->add_component<PlayerStatsScript>();
    if (effects) o->add_component<EffectSystem>();
    o->set_active(true);
    return o;
  }
  PlayerStatsScript& stats(engine::Object* tank) { return *tank->get_component<PlayerStatsScript>(); }

  engine::Object* drop(const std::string& path, engine::Vec2 at) { return pool().spawn(path, at, 0); }
};

}  // namespace test

#pragma once
// An empty headless scene with hurtable walls, hand-built tanks and pooled explosives.
#include <gtest/gtest.h>

#include <string>

#include "damage/damage_probes.h"
#include "engine/core/layers.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/object_pool.h"
#include "game/tank/player_stats_script.h"
#include "support/scenario.h"

namespace test {

struct ExplosivesWorld : ::testing::Test {
  Scenario s;

  engine::ObjectPool& pool() { return s.runtime().pool(); }
  int64_t spawned(const std::string& path) {
    auto counts = pool().spawn_counts();
    auto it = counts.find(path);
    return it == counts.end() ? 0 : it->second;
  }
  int64_t shakes() { return s.runtime().messenger().broadcast_count("BM"); }

  // A static hurtable box whose hits go to `hits`.
  engine::Object* wall(const char* name, engine::Vec2 at, Hits& hits, engine::Vec2 size = {1, 1}) {
    engine::Object* o = inactive_object(s.scene(), name, at);
    o->set_layer(engine::layer_index("Enemy"));
    o->add_component<engine::BoxCollider>()->set_size(size);
    auto* ds = o->add_component<DamageScript>();
    o->set_active(true);
    hits.listen(*ds);
    return o;
  }

  // A round tank body with a receiver; a "Player" one carries the player's stats.
  engine::Object* tank(const char* name, engine::Vec2 at, bool player, Hits& hits) {
    engine::Object* o = inactive_object(s.scene(), name, at);
    o->set_tag(player ? "Player" : "Enemy");
    o->set_layer(engine::layer_index(player ? "Player" : "Enemy"));
    auto* rb = o->add_component<engine::Rigidbody>();
    rb->set_linear_drag(0);
    o->add_component<engine::CircleCollider>()->set_radius(0.45f);
    auto* ds = o->add_component<DamageScript>();
    if (player) o->add_component<PlayerStatsScript>();
    o->set_active(true);
    hits.listen(*ds);
    return o;
  }
};

}  // namespace test

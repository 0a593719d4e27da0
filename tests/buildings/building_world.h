#pragma once
// Buildings and traps built in code on a scenario's runtime, beside a "Level" with its
// containers; tanks come from the real roster templates through the pool.
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/object_pool.h"
#include "game/camera/test_camera_bounds.h"
#include "game/damage/damage_script.h"
#include "game/damage/health_stats.h"
#include "game/tank/player_stats_script.h"
#include "support/scenario.h"

namespace test {

inline constexpr const char* kScout = "Prefabs/Tank/Enemy/Scout";

struct BuildingWorld {
  Scenario s;
  engine::Object* level = nullptr;
  engine::Object* enemies = nullptr;
  engine::Object* buildings = nullptr;

  BuildingWorld() {
    level = s.scene().create_object("Level");
    level->set_tag("Level");
    enemies = s.scene().create_object("Enemy", level);
    buildings = s.scene().create_object("Building", level);
  }
  // An inactive object at a point; activate it once its components are on.
  engine::Object* object(const std::string& name, engine::Vec2 at = {}, engine::Object* parent = nullptr) {
    engine::Object* o = s.scene().create_object(name, parent);
    o->set_active(false);
    o->set_position(at);
    return o;
  }
  // A building with health, its proximity sensor and a gate, ready for its producing component.
  engine::Object* building(const std::string& name, engine::Vec2 at, float health = 100) {
    engine::Object* o = object(name, at, buildings);
    o->set_tag("Enemy");
    o->set_layer(engine::layer_index("Enemy"));
    o->add_component<engine::BoxCollider>()->set_size({2, 2});
    o->add_component<DamageScript>();
    o->add_component<HealthStats>()->m_health = health;
    s.scene().create_object("TestCameraBounds", o)->add_component<TestCameraBounds>();
    engine::Object* gate = s.scene().create_object("Gate", o);
    gate->set_local_position({0, -1.5f, 0});
    return o;
  }
  static void kill(engine::Object* o) {
    o->get_component<DamageScript>()->Damage(1e6f, Dravo::TypeObjectDamage::ENEMY, Dravo::TypeDamage::PHYSICAL);
  }
  // A tank counts as a player for everything that looks for one.
  engine::Object* player(engine::Vec2 at) {
    engine::Object* o = object("player", at);
    o->set_tag("Player");
    o->set_layer(engine::layer_index("Player"));
    auto* rb = o->add_component<engine::Rigidbody>();
    rb->set_mass(40);
    rb->set_linear_drag(5);
    o->add_component<engine::CircleCollider>()->set_radius(0.45f);
    o->add_component<DamageScript>();
    o->add_component<PlayerStatsScript>();
    o->set_active(true);
    return o;
  }
  // A collider to hand to trigger handlers.
  engine::Collider* collider(const std::string& tag, bool trigger) {
    engine::Object* o = object("toucher");
    o->set_tag(tag);
    auto* c = o->add_component<engine::CircleCollider>();
    c->set_trigger(trigger);
    o->set_active(true);
    return c;
  }
  static int count(engine::Object* container) { return container ? int(container->child_count()) : 0; }
};

}  // namespace test

/*
 * Builds small worlds for the enemy tests without loading a level. EnemyWorld makes its objects
 * inactive, adds and sets up their components, and only then switches them on; walls, triggers and
 * players come back active, while a tank is left for the test to adjust and activate. StateLog
 * keeps a driver's announcements in order, so a test can compare the whole path through the states
 * and not just the last one.
 */
#pragma once
// An enemy tank, a stand-in player, walls and triggers built in code, on a scenario's runtime.
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/damage/damage_script.h"
#include "game/enemies/enemy_stats_script.h"
#include "game/enemies/tank_enemy_move_to_point.h"
#include "game/tank/player_stats_script.h"
#include "support/scenario.h"

namespace test {

using StateMove = TankEnemyMoveToPoint::StateMove;

struct EnemyWorld {
  Scenario s;

  // Switched off before layer and position are set, so nothing goes live at the wrong place or on
  // the wrong layer. With active true it goes live at the end, before the caller can add
  // components.
  engine::Object* object(const std::string& name, engine::Vec2 at, const char* layer, bool active = false) {
    engine::Object* o = s.scene().create_object(name);
    o->set_active(false);
    o->set_layer(engine::layer_index(layer));
    o->set_position(at);
    if (active) o->set_active(true);
    return o;
  }
  // An inactive tank facing up, ready for more components; activate it to create them.
  engine::Object* tank(engine::Vec2 at, float rotation = 0, float base_rotation = 5, float speed = 600) {
    engine::Object* o = object("tank", at, "Enemy");
    o->set_tag("Enemy");
    o->set_rotation(rotation);
    auto* rb = o->add_component<engine::Rigidbody>();
    rb->set_mass(40);
    rb->set_linear_drag(5);
    // Contacts cannot spin the body, so a change of heading in a test comes from code that sets
    // the rotation.
    rb->set_freeze_rotation(true);
    o->add_component<engine::CircleCollider>()->set_radius(0.4f);
    o->add_component<DamageScript>();
    auto* stats = o->add_component<EnemyStatsScript>();
    stats->m_BaseRotation = base_rotation;
    stats->m_BaseSpeed = speed;
    o->add_component<TankEnemyMoveToPoint>();
    return o;
  }
  engine::Object* wall(engine::Vec2 at, engine::Vec2 size, const char* layer = "Default") {
    engine::Object* o = object("wall", at, layer);
    o->add_component<engine::BoxCollider>()->set_size(size);
    o->set_active(true);
    return o;
  }
  engine::Object* trigger(engine::Vec2 at, float radius) {
    engine::Object* o = object("trigger", at, "Default");
    auto* c = o->add_component<engine::CircleCollider>();
    c->set_radius(radius);
    c->set_trigger(true);
    o->set_active(true);
    return o;
  }
  // A body that counts as a player for the enemies: tag, layer and player stats.
  engine::Object* player(engine::Vec2 at) {
    engine::Object* o = object("player", at, "Player");
    o->set_tag("Player");
    auto* rb = o->add_component<engine::Rigidbody>();
    // Kinematic, so neither gravity nor a collision moves it from the place the test chose.
    rb->set_body_type(engine::BodyType::Kinematic);
    o->add_component<engine::CircleCollider>()->set_radius(0.45f);
    o->add_component<DamageScript>();
    o->add_component<PlayerStatsScript>();
    o->set_active(true);
    return o;
  }
};

// Every state a driver announced.
struct StateLog {
  std::vector<StateMove> states;
  void listen(TankEnemyMoveToPoint& d) {
    // The callback holds a pointer to this log, so the log must outlive the driver and must not be
    // moved or copied elsewhere while it listens.
    d.add_DelegateStateChanged([this](StateMove s) { states.push_back(s); });
  }
};

}  // namespace test

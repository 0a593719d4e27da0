/*
 * Turns a placed marker into one enemy tank. On creation the marker files itself under the level's
 * "Enemy"; create_tank(), called at once or by the trigger, then spawns the tank from the pool,
 * applies the overrides and retires the marker.
 */
#include "game/buildings/enemy_creator.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/pool/object_pool.h"
#include "game/buildings/to_level_object.h"
#include "game/core/constants.h"
#include "game/enemies/enemy_stats_script.h"
#include "game/weapons/abstract_gun_script.h"

void EnemyCreator::on_create() {
  engine::Object& o = object();
  if (!m_level) {
    if (engine::Object* level = o.scene().find_with_tag("Level")) m_level = level->handle();
    if (engine::Object* enemy = ToLevelObject::get_layer_in_level(o.scene(), "Enemy")) {
      m_layer_enemy = enemy->handle();
      if (o.parent() != enemy) o.set_parent(enemy);
    }
  }
  if (is_immediately_create) create_tank();
}

void EnemyCreator::on_trigger_enter(engine::Collider&) { create_tank(); }

void EnemyCreator::create_tank() {
  if (spawned_) return;
  // Set before the spawn, so a spawn that yields no tank uses the marker up as well.
  spawned_ = true;
  engine::Object& o = object();
  engine::Object* tank = runtime().pool().spawn(m_enemy_tank.path, o.position(), o.rotation());
  if (tank) {
    if (auto* stats = tank->get_component<EnemyStatsScript>()) {
      m_enemy_stats = stats->weak_self<EnemyStatsScript>();
      // A reused copy starts from the template's numbers, never from the last marker's.
      stats->restore_own_stats();
      // Zero or a negative override keeps the template's number. Health and its maximum are set
      // together, so the tank starts at full health.
      if (m_healt > 0) stats->m_health = stats->m_max_health = float(m_healt);
      if (m_speed > 0) stats->m_BaseSpeed = float(m_speed);
      if (m_damage > 0) stats->m_damage = m_damage;
      // Scaling follows the overrides: health 100 becomes 150, and damage 5 becomes 7, since int()
      // cuts 7.5.
      if (Dravo::Constants::is_two_player) {
        stats->m_health = stats->m_max_health = stats->m_health * kTwoPlayerHealth;
        stats->m_damage = int(float(stats->m_damage) * kTwoPlayerDamage);
        stats->m_BaseSpeed *= kTwoPlayerSpeed;
      }
      std::vector<AbstractGunScript*> guns;
      if (engine::Object* gun = tank->find("turret/gun")) gun->get_components_in_children(guns, true);
      // The guns get their damage last, so they carry the overridden and scaled value.
      for (auto* g : guns) g->set_Damage(stats->m_damage);
    }
    if (auto* ai = tank->get_component<TankEnemyAI>()) {
      m_tank_enemy_ai = ai->weak_self<TankEnemyAI>();
      ai->set_state(m_state_tank);
    }
    // The tank joins "Enemy" before the marker leaves it below.
    if (engine::Object* enemy = m_layer_enemy.get(); enemy && !enemy->destroy_pending()) tank->set_parent(enemy);
  }
  o.set_parent(nullptr);
  o.set_active(false);
}

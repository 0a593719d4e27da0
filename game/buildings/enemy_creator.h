#pragma once
// A spawn marker: counts as one enemy of the level until something touches its trigger (or at
// once), then puts its tank into the level's "Enemy" with the marker's overrides, scaled up in
// a two-player game, and is gone for good.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/enemies/tank_enemy_ai.h"

class EnemyStatsScript;

class EnemyCreator : public engine::Component {
  TREADFIRE_COMPONENT(EnemyCreator)
 public:
  static constexpr float kTwoPlayerHealth = 1.5f, kTwoPlayerDamage = 1.5f, kTwoPlayerSpeed = 1.2f;

  engine::AssetPath m_enemy_tank;
  bool is_immediately_create = false;
  engine::Weak<engine::Object> m_level;
  engine::Weak<engine::Object> m_layer_enemy;
  int m_healt = -1;
  int m_speed = -1;
  int m_damage = 0;
  TankEnemyAI::StateTank m_state_tank = TankEnemyAI::StateTank::STAND;
  engine::Weak<EnemyStatsScript> m_enemy_stats;
  engine::Weak<TankEnemyAI> m_tank_enemy_ai;

  void on_create() override;
  void on_trigger_enter(engine::Collider& other) override;
  // Spawns once; later calls do nothing.
  void create_tank();

  static void fields(engine::Fields<EnemyCreator>& f) {
    f.add("m_enemy_tank", &EnemyCreator::m_enemy_tank, engine::ResourceKind::Template)
        .add("is_immediately_create", &EnemyCreator::is_immediately_create)
        .add("m_healt", &EnemyCreator::m_healt)
        .add("m_speed", &EnemyCreator::m_speed)
        .add("m_damage", &EnemyCreator::m_damage)
        .add("m_state_tank", &EnemyCreator::m_state_tank);
  }

 private:
  bool spawned_ = false;
};

#pragma once
// Health of an enemy tank (and base of the bosses' health keepers): shows the damage taken,
// and at zero explodes, goes back to the pool and awards its score and coins. Also holds the
// driving numbers the enemy driver reads and the damage it gives its guns.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/core/type_damage.h"

class AbstractGunScript;
class DamageScript;
class ScoreThrowValue;
class MoneyThrow;

class EnemyStatsScript : public engine::Component {
  TREADFIRE_COMPONENT(EnemyStatsScript)
 public:
  static constexpr const char* kDeathSound = "Expl7";

  float m_health = 40;
  float m_max_health = 40;
  engine::AssetPath AnimExplosion;
  float m_BaseSpeed = 800;
  float m_BaseRotation = 2;
  int m_damage = 10;
  std::vector<engine::Weak<AbstractGunScript>> m_guns_script;

  engine::Weak<DamageScript> m_ds;
  engine::Weak<ScoreThrowValue> m_score_script;
  engine::Weak<MoneyThrow> m_money_throw;

  // Puts back the numbers the template gave (kept on creation), so that a spawner's overrides
  // never add up on a reused copy.
  void restore_own_stats();

  // Called at the end of creation; bosses set themselves up here.
  virtual void Init() {}
  // The damage listener; bosses override it.
  virtual void SlotOnDamage(float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td);

  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_disable() override;

  static void fields(engine::Fields<EnemyStatsScript>& f) {
    f.add("m_health", &EnemyStatsScript::m_health)
        .add("AnimExplosion", &EnemyStatsScript::AnimExplosion, engine::ResourceKind::Template)
        .add("m_BaseSpeed", &EnemyStatsScript::m_BaseSpeed)
        .add("m_BaseRotation", &EnemyStatsScript::m_BaseRotation)
        .add("m_damage", &EnemyStatsScript::m_damage);
  }

 protected:
  // Explosion, back to the pool, score and coins.
  void die();

 private:
  engine::CallbackId subscription_ = 0;
  float own_health_ = 40, own_speed_ = 800;
  int own_damage_ = 10;
};

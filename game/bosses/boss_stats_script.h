#pragma once
// The first boss's health: an enemy's, plus the fire it catches below a tenth of its health
// (which switches its attacks) and the death that ends the arena.
#include <string>

#include "game/enemies/enemy_stats_script.h"

class FlamethrowerScript;

class BossStatsScript : public EnemyStatsScript {
  TREADFIRE_COMPONENT(BossStatsScript)
 public:
  static constexpr float kFirePercent = 10;

  engine::CallbackList<> OnBurning;
  engine::Weak<FlamethrowerScript> m_burning;
  std::string SoundDead = "expl";

  engine::CallbackId add_OnBurning(std::function<void()> f) { return OnBurning.add(std::move(f)); }
  void remove_OnBurning(engine::CallbackId id) { OnBurning.remove(id); }

  void Init() override;
  void SlotOnDamage(float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td) override;

  static void fields(engine::Fields<BossStatsScript>& f) {
    f.inherit<EnemyStatsScript>().add("SoundDead", &BossStatsScript::SoundDead, engine::ResourceKind::Sound);
  }

 private:
  bool lit_ = false;  // without a fire effect: caught fire already
};

// What both bosses do at zero health: explosion, back to the pool, the arena and the mission
// told, the sound, score and coins (at `money_at` when given).
void boss_die(EnemyStatsScript& stats, const std::string& sound, const engine::Object* money_at);
// Both bosses double their health in a two-player game.
void double_for_two_players(EnemyStatsScript& stats);
// A hit on either boss: the damage number shown and the health bar told; false for a hit from
// its own side, which does nothing.
bool boss_take_hit(EnemyStatsScript& stats, float d, Dravo::TypeObjectDamage t);
// Lights a fire once when health falls below its share (`below`); `lit` stands in for a missing
// effect, so the listeners hear it once either way.
void light_fire(engine::Weak<FlamethrowerScript>& fire, bool& lit, engine::CallbackList<>& listeners, bool below);

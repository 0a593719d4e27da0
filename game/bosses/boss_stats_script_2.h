#pragma once
// The second boss's health: a first, cosmetic fire below a fifth of its health, the decisive
// one below a tenth (which switches its attacks), and the death that ends the arena.
#include <string>

#include "game/enemies/enemy_stats_script.h"

class FlamethrowerScript;

class BossStatsScript2 : public EnemyStatsScript {
  TREADFIRE_COMPONENT(BossStatsScript2)
 public:
  static constexpr float kFirstFirePercent = 20, kFirePercent = 10;

  engine::CallbackList<> OnBurning_left, OnBurning_right;
  engine::ObjectRef m_position_throw_money;
  engine::Weak<FlamethrowerScript> m_burning_left, m_burning_right;
  std::string SoundDead = "expl";

  engine::CallbackId add_OnBurning_right(std::function<void()> f) { return OnBurning_right.add(std::move(f)); }
  void remove_OnBurning_right(engine::CallbackId id) { OnBurning_right.remove(id); }
  engine::CallbackId add_OnBurning_left(std::function<void()> f) { return OnBurning_left.add(std::move(f)); }
  void remove_OnBurning_left(engine::CallbackId id) { OnBurning_left.remove(id); }

  void Init() override;
  void SlotOnDamage(float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td) override;

  static void fields(engine::Fields<BossStatsScript2>& f) {
    f.inherit<EnemyStatsScript>()
        .add("SoundDead", &BossStatsScript2::SoundDead, engine::ResourceKind::Sound)
        .add("m_position_throw_money", &BossStatsScript2::m_position_throw_money);
  }

 private:
  bool lit_left_ = false, lit_right_ = false;  // without fire effects: caught fire already
};

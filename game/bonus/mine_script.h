#pragma once
// A mine: the first player tank that drives onto it takes its damage; enemies pass over it.
// Goes off once per life, then returns to the pool.
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "game/bonus/abstract_bonus.h"

class mineScript : public AbstractBonus {
  TREADFIRE_COMPONENT(mineScript)
 public:
  float m_damage = 30;
  engine::AssetPath AnimExplosion;
  std::string SoundExpl = "expl";
  float m_camera_shake = 0.2f;

  void player_collision(PlayerStatsScript& pl_script) override;

  static void fields(engine::Fields<mineScript>& f) {
    f.add("m_damage", &mineScript::m_damage)
        .add("AnimExplosion", &mineScript::AnimExplosion, engine::ResourceKind::Template)
        .add("SoundExpl", &mineScript::SoundExpl, engine::ResourceKind::Sound)
        .add("m_camera_shake", &mineScript::m_camera_shake);
  }
};

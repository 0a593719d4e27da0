#pragma once
// A coin that, once touched, flies to the tank and pays when it arrives (the buff in force at
// that moment counts).
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/weak.h"
#include "game/bonus/abstract_bonus.h"

namespace engine {
class Object;
}

class MoneyBonusMoveToPlayer : public AbstractBonus {
  TREADFIRE_COMPONENT(MoneyBonusMoveToPlayer)
 public:
  int m_money = 1;
  engine::AssetPath m_shine;
  float m_speed_move = 2;
  float m_distance_to_take = 0.2f;
  engine::Weak<engine::Object> m_target;

  void player_collision(PlayerStatsScript& pl_script) override;
  void destroy_object();

  void on_enable() override;
  void update() override;

  static void fields(engine::Fields<MoneyBonusMoveToPlayer>& f) {
    f.add("m_money", &MoneyBonusMoveToPlayer::m_money)
        .add("m_shine", &MoneyBonusMoveToPlayer::m_shine, engine::ResourceKind::Template)
        .add("m_speed_move", &MoneyBonusMoveToPlayer::m_speed_move)
        .add("m_distance_to_take", &MoneyBonusMoveToPlayer::m_distance_to_take);
  }
};

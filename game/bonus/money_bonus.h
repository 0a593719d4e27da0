#pragma once
// A coin paid into the shared purse the moment a tank drives over it.
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "game/bonus/abstract_bonus.h"

class MoneyBonus : public AbstractBonus {
  TREADFIRE_COMPONENT(MoneyBonus)
 public:
  int m_money = 1;
  engine::AssetPath m_shine;
  std::string SoundMoney = "money_2";

  void player_collision(PlayerStatsScript& pl_script) override;
  void destroy_object();

  static void fields(engine::Fields<MoneyBonus>& f) {
    f.add("m_money", &MoneyBonus::m_money).add("m_shine", &MoneyBonus::m_shine, engine::ResourceKind::Template).add("SoundMoney", &MoneyBonus::SoundMoney, engine::ResourceKind::Sound);
  }
};

#pragma once
// The second boss's mind: each attack orders its own movement between the five stations and
// begins on arrival where it must (laser and machine guns at the centre); the first cycle runs
// in a fixed order, later ones shuffled. On the decisive fire it finishes the attack under way
// and then fires rockets, machine-gun bursts and the small turret while it wanders.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/bosses/boss2_move_manager.h"

class BossStatsScript2;
class GunBoos_2;

class BossManager_2 : public engine::Component {
  TREADFIRE_COMPONENT(BossManager_2)
 public:
  enum class BossAttak {
    IDLE = 0,
    MOVE_CENTRE = 1,
    LASER = 2,
    LASER_END = 3,
    SMALL_TURRET = 4,
    MASHINEGUN_RANDOM = 5,
    ROCKET = 6,
    SPECIAL = 7
  };
  using Move = Boss2MoveManager::StateMove;
  static constexpr float kTick = 0.3f, kFindPlayerRadius = 50;

  BossAttak m_boss_attak = BossAttak::IDLE;
  BossAttak m_prev_boss_attak = BossAttak::IDLE;
  engine::Weak<BossStatsScript2> m_stats_script;
  engine::Weak<GunBoos_2> m_gun_boss;
  engine::Weak<engine::Object> m_target_player;
  engine::Weak<Boss2MoveManager> m_move_manager;
  std::vector<BossAttak> m_list_boss_attak{BossAttak::SMALL_TURRET, BossAttak::LASER, BossAttak::MASHINEGUN_RANDOM,
                                           BossAttak::ROCKET};
  int m_curr_number_attak = 0;
  bool m_is_burning = false;
  std::vector<BossAttak> attacks_started;  // for the run's tally and tests

  void ActivateBoss();
  void SlotOnArrivedToPoint();
  void OnBurning() { m_is_burning = true; }
  void RandomStateAttak();
  void NextStateAttak();

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  static void fields(engine::Fields<BossManager_2>&) {}

 private:
  engine::Routine UpdateStateAttak();
  engine::Routine AttakSmallTurret();
  engine::Routine AttakRocket();
  engine::Routine AttakMashinGun();
  engine::Routine AttakLaserPhase_1();
  engine::Routine AttakLaserPhase_2();
  engine::Routine AttakSpecial();
  void move(Move m);
  void start_find_player();
  engine::CallbackId arrived_ = 0, burning_ = 0;
};

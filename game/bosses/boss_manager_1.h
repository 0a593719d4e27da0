#pragma once
// The first boss's mind: once the arena is entered it wanders (stand, random legs, legs to the
// player) and runs its five attacks in shuffled cycles from one turret; on fire it finishes the
// attack under way and then fires everything at the player until it dies.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/bosses/boss_turret.h"
#include "game/enemies/tank_enemy_move_to_point.h"

class BossStatsScript;
class GunBoss_1;

namespace engine {
class CircleCollider;
class Random;
}

class BossManager_1 : public engine::Component {
  TREADFIRE_COMPONENT(BossManager_1)
 public:
  enum class BossMove { IDLE = 0, STAND = 1, RANDOM = 2, TO_PLAYER = 3 };
  enum class BossAttak {
    IDLE = 0,
    RANDOM_STATE_ATTAK = 1,
    RANDOM_ROCKET = 2,
    TO_PLAYER_MACHINEGUN = 3,
    TO_PLAYER_LASER = 4,
    SMALL_GUN = 5,
    RANDOM_MACHINGUN_AND_ROCKET = 6,
    TO_PLAYER_LASER_AND_MACHINEGUN_AND_ROCKET = 7
  };
  using Callback = BossCallback;
  static constexpr float kTick = 0.3f;

  BossMove m_state_boss_move = BossMove::STAND;
  BossAttak m_state_boss_attak = BossAttak::RANDOM_STATE_ATTAK;
  engine::Weak<GunBoss_1> m_gun_boss;
  engine::Weak<engine::Object> m_turret;
  engine::Weak<engine::Object> m_target_player;
  engine::Weak<TankEnemyMoveToPoint> m_move_to_point;
  engine::Weak<engine::CircleCollider> m_cc2d;
  int m_move_to_player_count = 0;
  engine::Weak<BossStatsScript> m_stats_script;
  std::vector<BossAttak> m_list_boss_attak{BossAttak::TO_PLAYER_MACHINEGUN, BossAttak::RANDOM_ROCKET, BossAttak::SMALL_GUN,
                                           BossAttak::TO_PLAYER_LASER, BossAttak::RANDOM_MACHINGUN_AND_ROCKET};
  int m_curr_number_attak = 0;
  bool m_is_burning = false;
  // Attacks begun, in order (the final one included), for the run's tally and tests.
  std::vector<BossAttak> attacks_started;

  void ActivateBoss();
  void OnBurning() { m_is_burning = true; }
  // The movement choice for a draw r in 0..899 (3 : 4 : 2).
  static BossMove move_for_draw(int r);
  void RandomStateMove();
  void RandomStateAttak();
  void NextStateAttak();
  void move_to_random_point();
  void move_to_player();
  void slot_move_to_point(TankEnemyMoveToPoint::StateMove s);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  static void fields(engine::Fields<BossManager_1>&) {}

 private:
  engine::Routine UpdateStateMove();
  engine::Routine UpdateStateAttak();
  engine::Routine AttakRandomRocket();
  engine::Routine AttakToPlayerMachineGun();
  engine::Routine AttakToPlayerLaser();
  engine::Routine AttakSmallGun();
  engine::Routine AttakRandomMachinegunAndRocket();
  engine::Routine ToPlayerLaserAndMachinegunAndRocket();
  void begin(BossAttak a);
  bool path_clear(engine::Vec2 to) const;
  void start_find_player();
  engine::RoutineId track(float speed_rot);
  void rocket(int n);
  engine::CallbackId driver_subscription_ = 0, burning_subscription_ = 0;
  int shots_ = 0;  // aimed shots fired, so a routine can wait for its own
};

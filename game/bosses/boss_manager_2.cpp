/*
 * Attacks advance through two fields: m_boss_attak is the request that the polling loop picks up,
 * and m_prev_boss_attak remembers what an arrival should lead to. For the laser and the machine
 * guns the loop only sends the boss to the centre, and SlotOnArrivedToPoint starts the attack
 * there. The small turret and the rockets start at once, and each arrival sends the boss on to
 * another random point. Every attack ends in NextStateAttak, which takes the next list entry,
 * reshuffles at the end of the list or, once burning, starts the final attack.
 */
#include "game/bosses/boss_manager_2.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "game/bosses/boss_seed.h"
#include "game/bosses/boss_stats_script_2.h"
#include "game/bosses/boss_turret.h"
#include "game/bosses/gun_boos_2.h"
#include "game/core/game_events.h"
#include "game/damage/part_lookup.h"


void BossManager_2::on_create() {
  reseed_from_clock(runtime());
  engine::Object& o = object();
  m_stats_script = weak_of(o.get_component<BossStatsScript2>());
  m_gun_boss = weak_of(find_on_child<GunBoos_2>(o, "turret/gun"));
  m_move_manager = weak_of(o.get_component<Boss2MoveManager>());
  if (auto* mover = m_move_manager.get()) arrived_ = mover->add_OnArrivedToPoint([this] { SlotOnArrivedToPoint(); });
}

void BossManager_2::on_enable() {
  start_find_player();
  m_curr_number_attak = 0;
  if (auto* stats = m_stats_script.get()) burning_ = stats->add_OnBurning_right([this] { OnBurning(); });
  runtime().messenger().add_listener(GameEvents::BossActivate, this, &BossManager_2::ActivateBoss);
}

void BossManager_2::on_disable() {
  if (auto* stats = m_stats_script.get()) stats->remove_OnBurning_right(burning_);
  burning_ = 0;
  runtime().messenger().remove_listener(GameEvents::BossActivate, this, &BossManager_2::ActivateBoss);
}

void BossManager_2::start_find_player() { start_routine(boss_turret::find_player(*this, &m_target_player, kFindPlayerRadius)); }

void BossManager_2::move(Move m) {
  if (auto* mover = m_move_manager.get()) mover->SetState(m);
}

// The opening move to the centre is no attack: on arrival the slot requests the first list entry,
// and the loop picks that up on its next tick.
void BossManager_2::ActivateBoss() {
  m_boss_attak = BossAttak::MOVE_CENTRE;
  start_routine(UpdateStateAttak());
}

engine::Routine BossManager_2::UpdateStateAttak() {
  for (;;) {
    switch (m_boss_attak) {
      case BossAttak::MOVE_CENTRE:
      case BossAttak::LASER:
      case BossAttak::MASHINEGUN_RANDOM:
        // The request is saved before it is cleared: the slot needs it on arrival, and IDLE keeps
        // the next tick from ordering the same move again.
        m_prev_boss_attak = m_boss_attak;
        m_boss_attak = BossAttak::IDLE;
        move(Move::MOVE_CENTRE);
        break;
      case BossAttak::SMALL_TURRET: start_routine(AttakSmallTurret()); break;
      case BossAttak::ROCKET: start_routine(AttakRocket()); break;
      case BossAttak::IDLE:
      case BossAttak::LASER_END:
      case BossAttak::SPECIAL: break;
    }
    co_await engine::wait_seconds(kTick);
  }
}

// Runs from the mover's callback and not as a routine, so it goes on working after
// stop_all_routines. The final attack relies on this to keep wandering.
void BossManager_2::SlotOnArrivedToPoint() {
  switch (m_prev_boss_attak) {
    case BossAttak::MOVE_CENTRE: m_boss_attak = m_list_boss_attak[0]; break;
    case BossAttak::LASER: start_routine(AttakLaserPhase_1()); break;
    case BossAttak::LASER_END:
      // The beam stays on during the sweep away from the centre and goes out here, when the boss
      // reaches the side.
      if (auto* g = m_gun_boss.get()) g->LaserEnable(false);
      NextStateAttak();
      break;
    case BossAttak::MASHINEGUN_RANDOM:
      start_routine(AttakMashinGun());
      move(Move::FLY_TO_CURRENT_POINT);
      break;
    case BossAttak::SMALL_TURRET:
    case BossAttak::ROCKET:
    case BossAttak::SPECIAL: move(Move::MOVE_TO_RANDOM_POINT); break;
    case BossAttak::IDLE: break;
  }
}

void BossManager_2::RandomStateAttak() {
  engine::Random shuffle(runtime().random().next_u32());
  int count = int(m_list_boss_attak.size());
  for (int i = 0; i < count; ++i) std::swap(m_list_boss_attak[i], m_list_boss_attak[shuffle.range(i, count)]);
  m_curr_number_attak = 0;
  m_boss_attak = m_list_boss_attak[0];
}

// The index starts at 0 and the shuffle comes only when it runs past the end, so the first cycle
// keeps the declared order. With four entries, the fourth call reaches 4 and reshuffles. On fire,
// the stop precedes the start so that the final attack survives it.
void BossManager_2::NextStateAttak() {
  if (m_is_burning) {
    stop_all_routines();
    start_routine(AttakSpecial());
    return;
  }
  if (++m_curr_number_attak >= int(m_list_boss_attak.size()))
    RandomStateAttak();
  else
    m_boss_attak = m_list_boss_attak[m_curr_number_attak];
}

engine::Routine BossManager_2::AttakSmallTurret() {
  attacks_started.push_back(BossAttak::SMALL_TURRET);
  // Both fields are set before the move is ordered, so an arrival finds SMALL_TURRET and sends the
  // boss to another point instead of acting on an older attack.
  m_prev_boss_attak = m_boss_attak;
  m_boss_attak = BossAttak::IDLE;
  move(Move::MOVE_TO_RANDOM_POINT);
  co_await engine::wait_seconds(1);
  if (auto* g = m_gun_boss.get()) g->SmallGunEnable(true);
  co_await engine::wait_seconds(runtime().random().range(20, 35));
  if (auto* g = m_gun_boss.get()) g->SmallGunEnable(false);
  co_await engine::wait_seconds(1);
  NextStateAttak();
}

engine::Routine BossManager_2::AttakRocket() {
  attacks_started.push_back(BossAttak::ROCKET);
  m_prev_boss_attak = m_boss_attak;
  m_boss_attak = BossAttak::IDLE;
  move(Move::MOVE_TO_RANDOM_POINT);
  co_await engine::wait_seconds(1);
  if (auto* g = m_gun_boss.get()) g->RocketGunEnable(true);
  co_await engine::wait_seconds(runtime().random().range(10, 20));
  if (auto* g = m_gun_boss.get()) g->RocketGunEnable(false);
  co_await engine::wait_seconds(1);
  NextStateAttak();
}

// The loop has already saved and cleared the request, so this routine leaves both fields alone.
// The guns fire for 15 to 29 whole seconds, as the upper bound is exclusive.
engine::Routine BossManager_2::AttakMashinGun() {
  attacks_started.push_back(BossAttak::MASHINEGUN_RANDOM);
  co_await engine::wait_seconds(1);
  if (auto* g = m_gun_boss.get()) g->MashineGunEnable(true, 1);
  co_await engine::wait_seconds(runtime().random().range(15, 30));
  if (auto* g = m_gun_boss.get()) g->MashineGunEnable(false, 1);
  co_await engine::wait_seconds(1);
  NextStateAttak();
}

// Holds the beam at the centre for five seconds, then hands over to the second phase with the
// laser still on.
engine::Routine BossManager_2::AttakLaserPhase_1() {
  attacks_started.push_back(BossAttak::LASER);
  co_await engine::wait_seconds(1);
  if (auto* g = m_gun_boss.get()) g->LaserEnable(true);
  co_await engine::wait_seconds(5);
  start_routine(AttakLaserPhase_2());
}

engine::Routine BossManager_2::AttakLaserPhase_2() {
  m_boss_attak = BossAttak::IDLE;
  // Must change before the move below: if it still read LASER, reaching the side would start the
  // first phase again instead of ending the attack.
  m_prev_boss_attak = BossAttak::LASER_END;
  co_await engine::wait_seconds(1);
  if (engine::Object* target = m_target_player.get()) {
    // Sweeps towards the player's side: a target at x = 5 with the boss at x = 0 gives MOVE_RIGHT.
    // An equal x goes left.
    move(target->position().x > object().position().x ? Move::MOVE_RIGHT : Move::MOVE_LEFT_P);
  } else {
    move(runtime().random().range(0, 100) <= 50 ? Move::MOVE_LEFT_P : Move::MOVE_RIGHT);
    start_find_player();
  }
}

// Nothing here switches the guns off again, and the polling loop was stopped beforehand, so this
// attack has no successor. SPECIAL in m_prev_boss_attak makes each arrival order another random
// point.
engine::Routine BossManager_2::AttakSpecial() {
  attacks_started.push_back(BossAttak::SPECIAL);
  m_boss_attak = BossAttak::IDLE;
  m_prev_boss_attak = BossAttak::SPECIAL;
  co_await engine::wait_seconds(1);
  move(Move::MOVE_TO_RANDOM_POINT);
  if (auto* g = m_gun_boss.get()) {
    g->RocketGunEnable(true);
    g->MashineGunEnable(true, 3);
    g->SmallGunEnable(true);
  }
}

/*
 * Once BossActivate arrives, two polling loops run side by side, one for movement and one for
 * attacks. Each reads its own state field every kTick seconds, launches what the field asks for
 * and leaves it IDLE while that work is under way. A movement leg ends when the driver reports
 * IDLE, which draws the next move; an attack routine ends by calling NextStateAttak, which sets
 * the next entry of the shuffled list. Fire only raises a flag, and NextStateAttak reads it
 * between attacks.
 */
#include "game/bosses/boss_manager_1.h"

#include "engine/core/device.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "game/bosses/boss_seed.h"
#include "game/bosses/boss_stats_script.h"
#include "game/bosses/gun_boss_1.h"
#include "game/core/game_events.h"
#include "game/damage/part_lookup.h"

using engine::Vec2;
using engine::Vec3;
using Attak = BossManager_1::BossAttak;
using Move = BossManager_1::BossMove;

namespace {
constexpr float kFindRadius = 50;
}

// The driver's state changes are the only signal that a leg has ended, so without this
// subscription the movement state would stay IDLE after the first leg.
void BossManager_1::on_create() {
  reseed_from_clock(runtime());
  engine::Object& o = object();
  if (engine::Object* t = o.find("turret")) m_turret = t->handle();
  m_gun_boss = weak_of(find_on_child<GunBoss_1>(o, "turret/gun"));
  m_move_to_point = weak_of(o.get_component<TankEnemyMoveToPoint>());
  m_stats_script = weak_of(o.get_component<BossStatsScript>());
  m_cc2d = weak_of(engine::solid_circle_of(o));
  if (auto* driver = m_move_to_point.get())
    driver_subscription_ = driver->add_DelegateStateChanged([this](TankEnemyMoveToPoint::StateMove s) { slot_move_to_point(s); });
}

void BossManager_1::on_enable() {
  start_find_player();
  m_is_burning = false;
  if (auto* stats = m_stats_script.get()) burning_subscription_ = stats->add_OnBurning([this] { OnBurning(); });
  runtime().messenger().add_listener(GameEvents::BossActivate, this, &BossManager_1::ActivateBoss);
}

void BossManager_1::on_disable() {
  if (auto* stats = m_stats_script.get()) stats->remove_OnBurning(burning_subscription_);
  burning_subscription_ = 0;
  runtime().messenger().remove_listener(GameEvents::BossActivate, this, &BossManager_1::ActivateBoss);
}

void BossManager_1::start_find_player() { start_routine(boss_turret::find_player(*this, &m_target_player, kFindRadius)); }

// The fields start as STAND and RANDOM_STATE_ATTAK, so the first activation opens with a pause in
// movement and a shuffle of the attacks. Each call starts another pair of loops over the same
// fields.
void BossManager_1::ActivateBoss() {
  start_routine(UpdateStateMove());
  start_routine(UpdateStateAttak());
}

// For example, 299 gives STAND, 300 and 699 give RANDOM, and 700 gives TO_PLAYER.
Move BossManager_1::move_for_draw(int r) { return r <= 299 ? Move::STAND : r <= 699 ? Move::RANDOM : Move::TO_PLAYER; }

void BossManager_1::RandomStateMove() {
  m_state_boss_move = move_for_draw(runtime().random().range(0, 900));
  if (m_state_boss_move == Move::TO_PLAYER) m_move_to_player_count = 0;
}

void BossManager_1::RandomStateAttak() {
  // A generator of its own, seeded from the game's, so a shuffle repeats with the run.
  engine::Random shuffle(runtime().random().next_u32());
  int count = int(m_list_boss_attak.size());
  // Each place swaps with a random place from itself onwards, so no attack is lost or doubled. The
  // upper bound of range is exclusive: with five entries, i = 0 draws from 0..4 and i = 4 swaps
  // with itself.
  for (int i = 0; i < count; ++i) std::swap(m_list_boss_attak[i], m_list_boss_attak[shuffle.range(i, count)]);
  m_curr_number_attak = 0;
  m_state_boss_attak = m_list_boss_attak[0];
}

// Attack routines call this as their last act, because on fire it stops every routine of the boss,
// the caller and both state loops included. The stop must come before the start, or the final
// attack would be stopped as well.
void BossManager_1::NextStateAttak() {
  if (m_is_burning) {
    stop_all_routines();
    start_routine(ToPlayerLaserAndMachinegunAndRocket());
    return;
  }
  ++m_curr_number_attak;
  // After the fifth of five attacks the index is 5, past the end, so the next tick reshuffles and
  // the tick after that starts an attack.
  m_state_boss_attak = m_curr_number_attak < int(m_list_boss_attak.size()) ? m_list_boss_attak[m_curr_number_attak]
                                                                            : Attak::RANDOM_STATE_ATTAK;
}

// Sweeps a circle of the boss's own radius along the straight line to the point, so a gap too
// narrow for its body counts as blocked. Triggers do not block.
bool BossManager_1::path_clear(Vec2 to) const {
  Vec2 from = object().position().xy();
  Vec2 d = to - from;
  float len = d.length();
  // A target on the spot has no direction, and d / len would divide by almost zero.
  if (len < 1e-5f) return true;
  auto* c = m_cc2d.get();
  engine::RaycastHit hit;
  return !engine::physics(runtime()).circle_cast(from, c ? c->radius() : 0.5f, d / len, len,
                                                 engine::layer_mask({"Default", "Water"}), hit,
                                                 engine::QueryTriggers::Ignore);
}

void BossManager_1::move_to_random_point() {
  auto& rnd = runtime().random();
  Vec3 here = object().position();
  Vec3 to(here.x + float(rnd.range(-10, 10)), here.y + float(rnd.range(-10, 10)), 0);
  // When blocked, the state stays RANDOM, so the next tick tries another point.
  if (!path_clear(to.xy())) return;
  // Set before the driver is called, so that a state change reported during the call cannot have
  // its fresh draw overwritten with IDLE.
  m_state_boss_move = Move::IDLE;
  if (auto* d = m_move_to_point.get()) d->move_to_point(to);
}

// A blocked path leaves the state at TO_PLAYER, and the counter limits the retries: calls with n =
// 0 and n = 1 test the path, and the one with n = 2 draws a new move instead. RandomStateMove
// resets the counter whenever it picks TO_PLAYER again.
void BossManager_1::move_to_player() {
  engine::Object* target = m_target_player.get();
  if (!target) return RandomStateMove();
  int n = m_move_to_player_count++;
  if (n >= 2) return RandomStateMove();
  Vec3 to = target->position();
  if (!path_clear(to.xy())) return;
  m_state_boss_move = Move::IDLE;
  if (auto* d = m_move_to_point.get()) d->move_to_point(to);
}

void BossManager_1::slot_move_to_point(TankEnemyMoveToPoint::StateMove s) {
  if (s == TankEnemyMoveToPoint::StateMove::IDLE) RandomStateMove();
}

engine::Routine BossManager_1::UpdateStateMove() {
  for (;;) {
    // A player object that has been switched off is dropped and the search begins anew, so the
    // boss does not go on chasing or aiming at it.
    if (engine::Object* t = m_target_player.get(); t && !t->active_in_hierarchy()) {
      m_target_player.reset();
      start_find_player();
    }
    switch (m_state_boss_move) {
      case Move::TO_PLAYER: move_to_player(); break;
      case Move::RANDOM: move_to_random_point(); break;
      case Move::STAND:
        // The wait holds up this whole loop, so the target check above also pauses for these 2 to
        // 10 seconds.
        co_await engine::wait_seconds(runtime().random().range(2.0f, 10.0f));
        RandomStateMove();
        break;
      case Move::IDLE: break;
    }
    co_await engine::wait_seconds(kTick);
  }
}

// Every attack routine calls begin first, which sets the state to IDLE. Without that, the next
// tick would start the same attack a second time.
engine::Routine BossManager_1::UpdateStateAttak() {
  for (;;) {
    switch (m_state_boss_attak) {
      case Attak::RANDOM_STATE_ATTAK: RandomStateAttak(); break;
      case Attak::RANDOM_ROCKET: start_routine(AttakRandomRocket()); break;
      case Attak::TO_PLAYER_MACHINEGUN: start_routine(AttakToPlayerMachineGun()); break;
      case Attak::TO_PLAYER_LASER: start_routine(AttakToPlayerLaser()); break;
      case Attak::SMALL_GUN: start_routine(AttakSmallGun()); break;
      case Attak::RANDOM_MACHINGUN_AND_ROCKET: start_routine(AttakRandomMachinegunAndRocket()); break;
      case Attak::TO_PLAYER_LASER_AND_MACHINEGUN_AND_ROCKET: start_routine(ToPlayerLaserAndMachinegunAndRocket()); break;
      case Attak::IDLE: break;
    }
    co_await engine::wait_seconds(kTick);
  }
}

void BossManager_1::begin(Attak a) {
  m_state_boss_attak = Attak::IDLE;
  attacks_started.push_back(a);
}

// With an empty callback the rotation never ends by itself, so the caller must keep the id and
// stop it, unless the tracking is meant to last, as in the final attack.
engine::RoutineId BossManager_1::track(float speed_rot) {
  return start_routine(boss_turret::rotate_to_player(*this, m_turret, &m_target_player, speed_rot, {}));
}

// Odd n fires the second launcher and even n the first, so a caller that counts up or down
// alternates between them.
void BossManager_1::rocket(int n) {
  if (auto* g = m_gun_boss.get()) n % 2 != 0 ? g->ShootRocket_2() : g->ShootRocket_1();
}

// Fires 3 to 7 shots at random headings, alternating sides. With n = 3 the first turn goes to +a
// and n drops to 2 before capture, so launcher 1 fires; the next goes to -a with n = 1 and
// launcher 2. If both was drawn, each shot uses both launchers.
engine::Routine BossManager_1::AttakRandomRocket() {
  begin(Attak::RANDOM_ROCKET);
  co_await engine::wait_seconds(1);
  auto& rnd = runtime().random();
  int n = rnd.range(3, 8);
  bool both = rnd.range(0, 100) >= 50;
  for (;;) {
    co_await engine::wait_seconds(2.5);
    int a = rnd.range(0, 180);
    float heading = float(n % 2 != 0 ? a : -a);
    --n;
    // Read before the turn starts, since a turret already on the heading may fire at once and the
    // wait below would then miss the change.
    int before = shots_;
    start_routine(boss_turret::rotate_to_angle(*this, m_turret, 200, heading, [this, both, n] {
      ++shots_;
      if (auto* g = m_gun_boss.get()) {
        if (both) {
          g->ShootRocket_1();
          g->ShootRocket_2();
        } else {
          rocket(n);
        }
      }
    }));
    co_await engine::next_frame();
    // The last shot is not waited for: the attack hands over one frame after its turn begins.
    if (n == 0) {
      NextStateAttak();
      co_return;
    }
    while (shots_ == before) co_await engine::next_frame();
  }
}

engine::Routine BossManager_1::AttakToPlayerMachineGun() {
  begin(Attak::TO_PLAYER_MACHINEGUN);
  co_await engine::wait_seconds(1);
  engine::RoutineId tracking = track(30);
  auto& rnd = runtime().random();
  bool together = rnd.range(0, 100) <= 49;
  float limit = float(rnd.range(6, 16)), elapsed = 0;
  while (elapsed < limit) {
    elapsed += time().delta_time();
    GunBoss_1* g = m_gun_boss.get();
    if (g) g->ShootMachineGun_1();
    if (together) {
      if (g) g->ShootMachineGun_2();
    } else {
      co_await engine::wait_seconds(0.3);
      if (auto* g2 = m_gun_boss.get()) g2->ShootMachineGun_2();
      co_await engine::wait_seconds(0.3);
      // delta_time covers a single frame, so the two pauses are added by hand to keep the limit in
      // seconds.
      elapsed += 0.6f;
    }
    co_await engine::next_frame();
  }
  // Tracking must end before the next attack, or two routines would turn the turret at once.
  stop_routine(tracking);
  NextStateAttak();
}

engine::Routine BossManager_1::AttakToPlayerLaser() {
  begin(Attak::TO_PLAYER_LASER);
  co_await engine::wait_seconds(1);
  engine::RoutineId tracking = track(22);
  if (auto* g = m_gun_boss.get()) g->LaserEnable(true);
  co_await engine::wait_seconds(runtime().random().range(8, 16));
  if (auto* g = m_gun_boss.get()) g->LaserEnable(false);
  stop_routine(tracking);
  NextStateAttak();
}

engine::Routine BossManager_1::AttakSmallGun() {
  begin(Attak::SMALL_GUN);
  co_await engine::wait_seconds(1);
  engine::RoutineId turning = start_routine(boss_turret::rotate_to_forward(*this, m_turret, 20, {}));
  // The same duration goes to the gun and to the wait below, so the attack lasts as long as the
  // firing it asked for.
  float t = float(runtime().random().range(12, 22));
  if (auto* g = m_gun_boss.get()) g->SetAttackSmallGun(t);
  co_await engine::wait_seconds(t);
  stop_routine(turning);
  NextStateAttak();
}

engine::Routine BossManager_1::AttakRandomMachinegunAndRocket() {
  begin(Attak::RANDOM_MACHINGUN_AND_ROCKET);
  co_await engine::wait_seconds(1);
  int n = runtime().random().range(4, 8);
  for (;;) {
    co_await engine::wait_seconds(1);
    --n;
    int before = shots_;
    start_routine(boss_turret::rotate_to_player(*this, m_turret, &m_target_player, 200, [this, n] {
      ++shots_;
      rocket(n);
    }));
    // A turret already aimed may fire inside start_routine, and then the burst follows without a
    // wait. Otherwise the routine waits for the shot, except in the last round, which ends after
    // one frame if the rocket has not gone by then.
    if (shots_ == before) {
      co_await engine::next_frame();
      if (n == 0) {
        NextStateAttak();
        co_return;
      }
      while (shots_ == before) co_await engine::next_frame();
    }
    float elapsed = time().delta_time();
    while (elapsed < 3) {
      if (auto* g = m_gun_boss.get()) g->Shoot();
      co_await engine::next_frame();
      elapsed += time().delta_time();
    }
    co_await engine::next_frame();
    if (n == 0) {
      NextStateAttak();
      co_return;
    }
  }
}

// Loops without an exit: the laser stays on, the guns shoot every frame and a rocket leaves about
// every three seconds, alternating launchers from the first. NextStateAttak has already stopped
// the loops, so no other attack follows.
engine::Routine BossManager_1::ToPlayerLaserAndMachinegunAndRocket() {
  begin(Attak::TO_PLAYER_LASER_AND_MACHINEGUN_AND_ROCKET);
  co_await engine::wait_seconds(2);
  int k = 0;
  if (auto* g = m_gun_boss.get()) g->LaserEnable(true);
  track(25);
  float elapsed = 0;
  for (;;) {
    elapsed += time().delta_time();
    if (auto* g = m_gun_boss.get()) {
      g->Shoot();
      if (elapsed > 3) {
        elapsed = 0;
        rocket(k++);
      }
    }
    co_await engine::next_frame();
  }
}

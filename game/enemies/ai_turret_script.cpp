/*
 * Runs a turret as two halves that share a state and a target: a timed routine looks for a player
 * in sight, and the per-frame update turns and fires only while the state is ATTACK_TARGET. With a
 * visibility sensor the routine starts on its ENTER event and searches without a range limit;
 * without one it starts on enabling and stays within m_radius_find_player. Losing the target
 * replaces the routine with a fresh one.
 */
#include "game/enemies/ai_turret_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/damage/part_lookup.h"
#include "game/enemies/line_of_sight.h"
#include "game/enemies/tank_enemy_move_to_point.h"
#include "game/tank/player_stats_script.h"
#include "game/weapons/abstract_gun_script.h"

using engine::Vec2;
using Visible = TestCameraVisible::StateVisible;

void AITurretScript::on_create() {
  if (m_is_camera_visible_enabled)
    if (auto* sensor = find_on_child<TestCameraVisible>(object(), "body")) m_test_camera_visible = weak_of(sensor);
}

void AITurretScript::on_start() {
  m_buff_time_target = m_time_find_target;
  engine::Object& o = object();
  if (engine::Object* turret = o.find("turret")) m_turret = turret->handle();
  m_guns_script.clear();
  if (engine::Object* gun = o.find("turret/gun")) {
    std::vector<AbstractGunScript*> guns;
    gun->get_components_in_children(guns, true);
    for (auto* g : guns) m_guns_script.push_back(weak_of(g));
  }
  // Players are collected once, here, so searches do not consider a tank that appears later, and a
  // search before this point finds nobody.
  m_players.clear();
  std::vector<engine::Object*> tagged;
  o.scene().find_with_tag("Player", tagged);
  for (engine::Object* p : tagged)
    if (auto* stats = p->get_component<PlayerStatsScript>()) m_players.push_back(weak_of(stats));
  if (m_time_find_target <= kMinPeriod) m_time_find_target = kMinPeriod;
}

void AITurretScript::on_enable() {
  if (auto* sensor = m_test_camera_visible.get()) {
    if (visibility_subscription_ == 0)
      visibility_subscription_ = sensor->DelegateStateVisibleChanged.add([this](Visible v) { on_visibility(v); });
  } else {
    start_routine(find_target(m_time_find_target, true));
  }
}

void AITurretScript::on_disable() {
  m_turret_state = TurretSateEnum::FIND_TARGET;
  if (auto* sensor = m_test_camera_visible.get()) sensor->DelegateStateVisibleChanged.remove(visibility_subscription_);
  // on_enable subscribes only while this is zero, so clearing it lets a re-enabled turret listen
  // again.
  visibility_subscription_ = 0;
  stop_all_routines();
}

void AITurretScript::on_visibility(Visible v) {
  if (!object().active_in_hierarchy() || !enabled()) return;
  // Without this, a second ENTER would leave two search loops running side by side.
  stop_all_routines();
  if (v == Visible::ENTER) {
    m_time_find_target = m_buff_time_target;
    start_routine(find_target(m_time_find_target, false));
  } else {
    // update() returns at once in this state, so aiming and firing stop even though the target
    // reference is kept.
    m_turret_state = TurretSateEnum::FIND_TARGET;
  }
}

Vec2 AITurretScript::aim_origin() const {
  engine::Object* turret = m_turret.get();
  return (turret ? turret : &object())->position().xy();
}

engine::Routine AITurretScript::find_target(float time, bool limited) {
  for (;;) {
    co_await engine::wait_seconds(time);
    search_once(limited);
    // Read again because the search changes it: with a base of 1 second the next look comes after
    // 1 second if nobody was found, after 4 if engaged.
    time = m_time_find_target;
  }
}

void AITurretScript::search_once(bool limited) {
  m_target_player.reset();
  m_turret_state = TurretSateEnum::FIND_TARGET;
  m_time_find_target = m_buff_time_target;
  Vec2 here = aim_origin();
  // The first visible player in list order wins, not the nearest.
  for (const auto& candidate : m_players) {
    PlayerStatsScript* player = candidate.get();
    if (!player || !player->object().active_in_hierarchy()) continue;
    Vec2 there = player->object().position().xy();
    float d = engine::distance(here, there);
    if (limited && d > m_radius_find_player) continue;
    SightLine line{here, there, limited ? m_radius_find_player : d, turret_sight_layers(), &object(), &player->object(), false};
    if (view_blocked(runtime(), line)) continue;
    m_target_player = candidate;
    m_turret_state = TurretSateEnum::ATTACK_TARGET;
    m_time_find_target = m_buff_time_target + kEngagedExtra;
    return;
  }
}

void AITurretScript::restart_search(bool limited) {
  m_turret_state = TurretSateEnum::FIND_TARGET;
  m_time_find_target = m_buff_time_target;
  // The old loop may still be in its longer engaged wait; a new one looks again after the base
  // period.
  stop_all_routines();
  start_routine(find_target(m_time_find_target, limited));
  m_target_player.reset();
}

void AITurretScript::update() {
  if (m_turret_state != TurretSateEnum::ATTACK_TARGET) return;
  PlayerStatsScript* player = m_target_player.get();
  if (!player || !player->object().active_in_hierarchy()) {
    // The target died: search again the way this turret always searches.
    restart_search(!gated());
    return;
  }
  engine::Object* turret = m_turret.get();
  engine::Object& aimer = turret ? *turret : object();
  // Each pose once: this runs every frame for every engaged turret.
  const Vec2 from = aimer.position().xy();
  const Vec2 target = player->object().position().xy();
  const float rotation = aimer.rotation();
  // Measured before this frame's turn and used by both tests: 20 degrees off only turns, 3 turns
  // and fires, 0.3 only fires.
  float e = engine::planar_angle(engine::rotate({0, 1}, rotation), target - from);
  if (e > kAimedCone)
    aimer.set_rotation(engine::step_angle_toward(rotation, enemy_heading_to(from, target), m_RotateTurretSpeed * time().delta_time()));
  if (e < kFireCone)
    for (const auto& g : m_guns_script)
      if (AbstractGunScript* gun = g.get()) gun->Shoot();
}

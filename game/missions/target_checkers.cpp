/*
 * Decides when a level's mission is won. The counting checkers run a routine that wakes at
 * intervals, counts what still stands in the containers and broadcasts NextLevel when nothing is
 * left; the boss checker waits for BossDestroy instead. In the two checkers that count enemies,
 * the routine writes m_count_enemy and update reads it every frame to steer the arrow, so the
 * arrow's range test is only as fresh as the last count.
 */
#include "game/missions/target_checkers.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/render/camera.h"
#include "game/core/game_events.h"
#include "game/damage/part_lookup.h"

namespace {

// A missing child is logged once per name and yields an empty handle, which standing_targets later
// counts as 0.
engine::Weak<engine::Object> container(engine::Object& level, const char* name) {
  engine::Object* c = level.find(name);
  if (!c) engine::log_once(std::string("mission-container-") + name, std::string("mission: the level has no \"") + name + "\"");
  return c ? c->handle() : engine::Weak<engine::Object>();
}

// Takes the first child in child order, not the nearest one.
engine::Object* first_standing(const engine::Object* c) {
  if (!c) return nullptr;
  for (std::size_t i = 0; i < c->child_count(); ++i)
    if (!c->child(i)->destroy_pending()) return c->child(i);
  return nullptr;
}

}  // namespace

// A child waiting to be destroyed can still be attached to its container, so it is skipped rather
// than counted; a null container gives 0.
int standing_targets(const engine::Object* c) {
  if (!c) return 0;
  int n = 0;
  for (std::size_t i = 0; i < c->child_count(); ++i)
    if (!c->child(i)->destroy_pending()) ++n;
  return n;
}

// ---- the arrow

void EnemyCountChecker::prepare() {
  m_enemy_transform = container(object(), "Enemy");
  m_camera = weak_of(engine::Camera::main(runtime()));
  if (auto t = runtime().assets().load_template(kArrowTemplate)) {
    engine::Object* a = engine::instantiate(*t, object().scene());
    if (a) {
      // Stays hidden until update finds a target far enough from the camera.
      a->set_active(false);
      arrow = a->handle();
    }
  }
}

void EnemyCountChecker::show_arrow(bool show) {
  // Compares with the arrow's current state first, so update can call this every frame without
  // repeating set_active.
  if (engine::Object* a = arrow.get(); a && a->active_self() != show) a->set_active(show);
}

void EnemyCountChecker::update() {
  // The count starts at 10 and changes only when the routine polls, so no arrow appears before the
  // first check. m_is_activate limits the hiding to the moment the count leaves 1 to 3.
  if (m_count_enemy < 1 || m_count_enemy > 3) {
    if (m_is_activate) {
      show_arrow(false);
      m_is_activate = false;
    }
    return;
  }
  if (!m_is_activate) {
    show_arrow(true);
    m_is_activate = true;
  }
  engine::Object* t = first_standing(m_enemy_transform.get());
  // The count can lag behind the container by up to one poll, so "Enemy" may already be empty
  // here.
  if (!t) t = fallback_target();
  target = t ? t->handle() : engine::Weak<engine::Object>();
  engine::Camera* cam = m_camera.get();
  // Looks the main camera up again when the stored handle has gone empty, for example after that
  // camera was destroyed.
  if (!cam) m_camera = weak_of(cam = engine::Camera::main(runtime()));
  engine::Object* a = arrow.get();
  if (!t || !cam || !a) {
    show_arrow(false);
    return;
  }
  const engine::Vec2 from = cam->object().position().xy(), to = t->position().xy();
  // Measured in world units from the camera's position; a target closer than 10 gets no arrow.
  if (engine::distance(from, to) < kNearCamera) {
    show_arrow(false);
    return;
  }
  show_arrow(true);
  engine::Vec3 vp = cam->world_to_viewport(t->position());
  // Viewport coordinates run from 0 to 1 across the view, so clamping pins a target outside it to
  // the border: (1.4, 0.5) becomes (1, 0.5).
  vp.x = std::clamp(vp.x, 0.0f, 1.0f);
  vp.y = std::clamp(vp.y, 0.0f, 1.0f);
  engine::Vec3 w = cam->viewport_to_world(vp);
  // Only x and y follow the target; the arrow keeps its own z.
  a->set_position(engine::Vec3(w.x, w.y, a->position().z));
  const engine::Vec2 d = to - from;
  // Angles count counter-clockwise from straight up: a target above gives 0, one to the left 90,
  // one to the right -90.
  a->set_rotation(std::atan2(-d.x, d.y) * 180.0f / 3.14159265f);  // its up axis towards the target
}

// ---- kill all enemies

void TargetKillAllEnemy::on_start() {
  prepare();
  start_routine(check());
}

engine::Routine TargetKillAllEnemy::check() {
  while (true) {
    // Waiting before the first count means the level cannot be won at once, and enemies added
    // during the wait are included.
    co_await engine::wait_seconds(m_time_check_all_enemy_destroy);
    m_count_enemy = standing_targets(m_enemy_transform.get());
    if (m_count_enemy <= 0) {
      runtime().messenger().broadcast(GameEvents::NextLevel);
      co_return;
    }
  }
}

// ---- destroy all buildings

void TargetDestroyAllBuilding::on_create() {
  m_building_transform = container(object(), "Building");
  start_routine(check());
}

engine::Routine TargetDestroyAllBuilding::check() {
  while (true) {
    co_await engine::wait_seconds(m_time_check_all_building_destroy);
    m_count_building = standing_targets(m_building_transform.get());
    if (m_count_building <= 0) {
      runtime().messenger().broadcast(GameEvents::NextLevel);
      co_return;
    }
  }
}

// ---- both

void TargetKillEnemyAndBuilding::on_start() {
  prepare();
  m_building_transform = container(object(), "Building");
  start_routine(check());
}

engine::Object* TargetKillEnemyAndBuilding::fallback_target() { return first_standing(m_building_transform.get()); }

engine::Routine TargetKillEnemyAndBuilding::check() {
  while (true) {
    co_await engine::wait_seconds(m_time_check_all_enemy_destroy);
    m_count_enemy = standing_targets(m_enemy_transform.get());
    m_count_building = standing_targets(m_building_transform.get());
    // Both counts come from the same pass, taken at the enemy interval, and both must be zero;
    // clearing one container alone does not win.
    if (m_count_enemy <= 0 && m_count_building <= 0) {
      runtime().messenger().broadcast(GameEvents::NextLevel);
      co_return;
    }
  }
}

// ---- the boss

void TragetKillTheBoss::on_enable() {
  runtime().messenger().add_listener(GameEvents::BossDestroy, this, &TragetKillTheBoss::BossDestroy);
}
void TragetKillTheBoss::on_disable() {
  runtime().messenger().remove_listener(GameEvents::BossDestroy, this, &TragetKillTheBoss::BossDestroy);
}

void TragetKillTheBoss::BossDestroy() { start_routine(complete()); }

// Waits once and broadcasts without counting anything, since the event itself reports the boss's
// fall.
engine::Routine TragetKillTheBoss::complete() {
  co_await engine::wait_seconds(m_time_check_all_boss_destroy);
  runtime().messenger().broadcast(GameEvents::NextLevel);
}

/*
 * Runs an endless routine that counts a cooldown down frame by frame and launches a pooled rocket
 * when it reaches zero.
 */
#include "game/shop/preview/preview_rocket_attak.h"

#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/shop/preview/preview_rocket.h"

void PreviewRocketAttak::StartRocketGun(engine::Object* target) {
  m_target_position = target ? target->handle() : engine::Weak<engine::Object>();
  // Ends an earlier barrage first, so repeated starts do not double the rate of fire.
  stop_all_routines();
  start_routine(barrage());
}

engine::Routine PreviewRocketAttak::barrage() {
  while (true) {
    if (m_shoot_cooldown <= 0) {
      // At most one rocket leaves per frame, even if ShootingRate is shorter than a frame.
      m_shoot_cooldown = ShootingRate;
      fire();
    }
    co_await engine::next_frame();
    m_shoot_cooldown -= time().delta_time();
  }
}

void PreviewRocketAttak::fire() {
  engine::Object* target = m_target_position.get();
  // A target that has gone skips the shot while the routine keeps running.
  if (Bullet.empty() || !target) return;
  engine::Runtime& rt = runtime();
  engine::Vec3 at = object().position();
  at.x += float(rt.random().range(-20, 20));
  at.z = 0;
  engine::Object* rocket = rt.pool().spawn(Bullet.path, at, object().rotation());
  if (!rocket) return;
  if (auto* r = rocket->get_component<PreviewRocket>()) {
    r->set_Damage(Damage);
    engine::Vec2 aim = target->position().xy() + rt.random().inside_unit_circle() * 20.0f;
    r->set_TargetPos({aim.x, aim.y, 0});
  }
}

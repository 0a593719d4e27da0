/*
 * Flies a pooled rocket that picks its own target. Enabling it starts a search routine that
 * retries each frame until find_target() succeeds, then stores a weak handle and switches to
 * ATTACK_TARGET. From then on update() turns the rocket while fixed_update() pushes it along its
 * heading. Contacts and the expired countdown both finish in destroy_rocket(), which ended_ limits
 * to one run per life.
 */
#include "game/projectiles/rocket_script.h"

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/object_pool.h"
#include "game/core/game_events.h"
#include "game/damage/common_functions.h"
#include "game/damage/damage_script.h"
#include "game/damage/hit_receiver.h"
#include "game/sound/sound_manager.h"

void RocketScript::on_enable() {
  ended_ = false;
  m_state = State::FIND_TARGET;
  m_left_cooldown = TimeLeft;
  m_curr_speed = 0;
  m_target_transform = {};
  // Any search left from an earlier life is stopped first, so two routines never compete to set
  // the target.
  stop_routine(search_);
  search_ = start_routine(search());
}

engine::Routine RocketScript::search() {
  while (true) {
    if (engine::Object* target = find_target()) {
      m_target_transform = target->handle();
      m_state = State::ATTACK_TARGET;
      // The search ends for good here. If the target later vanishes or is deactivated, the rocket
      // keeps its last heading and does not look for another.
      co_return;
    }
    co_await engine::next_frame();
  }
}

engine::Object* RocketScript::find_target() {
  auto& world = engine::physics(runtime());
  const char* side = m_damage_object == Dravo::TypeObjectDamage::PLAYER ? "Player" : "Enemy";
  engine::Vec2 here = object().position().xy();
  std::vector<engine::Collider*> found;
  world.overlap_circle(here, kSearchRadius, engine::layer_mask({side}), found);
  engine::Object* best = nullptr;
  // Distance is measured to the object's position, not to the collider's edge, so a large object
  // overlapping the search circle can lie farther off than kSearchRadius; this is the outer limit
  // for that case.
  float best_distance = kMaxTargetDistance;
  for (engine::Collider* c : found) {
    engine::Object* o = &c->object();
    if (c->is_trigger() || o == &object()) continue;
    engine::Vec2 to = o->position().xy() - here;
    float d = to.length();
    engine::RaycastHit wall;
    // The offset is scaled to length 1 for the ray: (3, 4) gives d = 5 and direction (0.6, 0.8),
    // cast over 5 units. A hit on the Default layer rules the target out. The d > 0 test avoids
    // dividing by zero when both positions coincide.
    if (d > 0 && world.raycast(here, to * (1.0f / d), d, engine::layer_mask({"Default"}), wall)) continue;
    if (d < best_distance) best = o, best_distance = d;
  }
  return best;
}

void RocketScript::on_start() {
  if (auto* rb = object().get_component<engine::Rigidbody>()) m_rb2d = rb->weak_self<engine::Rigidbody>();
}

void RocketScript::update() {
  float dt = time().delta_time();
  m_left_cooldown -= dt;
  // Closes a share of the gap to top speed each frame. With dt 0.02 and top speed 10 the share is
  // about 0.067, so the first step goes from 0 to about 0.67. The clamp keeps a long frame from
  // overshooting.
  m_curr_speed += (m_max_speed - m_curr_speed) * std::clamp(dt * m_max_speed / 3.0f, 0.0f, 1.0f);
  engine::Object* target = m_target_transform.get();
  if (m_state != State::ATTACK_TARGET || !target || !target->active_in_hierarchy()) return;
  engine::Vec2 to = target->position().xy() - object().position().xy();
  if (to.length() < 1e-5f) return;
  object().set_rotation(engine::step_angle_toward(object().rotation(), engine::rotation_onto(to), m_rotate_rocket * dt));
}

void RocketScript::fixed_update() {
  if (engine::Rigidbody* rb = m_rb2d.get()) rb->add_force(object().up() * m_curr_speed);
  if (m_left_cooldown <= 0) destroy_rocket();
}

void RocketScript::hit(engine::Collider* other) {
  if (ended_ || !other) return;
  if (auto* ds = damage_receiver_of(*other))
    ds->Damage(float(runtime().random().range(m_min_damage, m_damage)), m_damage_object, Dravo::TypeDamage::PHYSICAL);
  destroy_rocket();
}

void RocketScript::on_trigger_enter(engine::Collider& other) {
  if (!other.is_trigger()) hit(&other);
}

// A solid rocket body meets walls as collisions rather than triggers; both end it alike.
void RocketScript::on_collision_enter(const engine::Collision& c) { hit(c.collider); }

void RocketScript::destroy_rocket() {
  if (ended_) return;
  ended_ = true;
  auto& rt = runtime();
  engine::Vec3 at = object().position();
  if (IsExplosion) {
    if (m_is_damage_explosion)
      CommonFunctions::ExplosionDamageAndForceALL(rt, ExplosionForce, at, ExplosionRadius, float(m_damage), m_damage_object);
    else
      CommonFunctions::ExplosionForceALL(rt, ExplosionForce, at, ExplosionRadius);
  }
  if (!SoundShoot.empty()) SoundManager::instance(rt).PlaySound(SoundShoot, rt.random().range(0.5f, 1.0f));
  if (m_is_camera_shake) rt.messenger().broadcast(GameEvents::BM, m_camera_shake);
  if (!AnimExplosion.empty()) rt.pool().spawn(AnimExplosion.path, at, object().rotation());
  rt.pool().despawn(&object());
}

/*
 * Fires one beam each time the object is enabled. Enabling only marks the shot as pending; the
 * next late_update() clears the mark and calls fire(), which casts the ray, deals damage, places
 * the line and starts the ending. The object goes back to the pool through destroy_object().
 */
#include "game/projectiles/laser_script.h"

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/object_pool.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "game/damage/beam_target.h"
#include "game/damage/damage_boost.h"
#include "game/damage/damage_script.h"
#include "game/damage/hit_receiver.h"

namespace {
constexpr const char* kHideState = "LaserHide";
constexpr float kFadeSeconds = 0.25f;  // without a "LaserHide" animation
}  // namespace

void LaserScript::on_create() {
  if (auto* line = object().get_component<engine::LineRenderer>()) line->set_order_in_layer(kSortingOrder);
}

void LaserScript::on_enable() { pending_ = true; }

void LaserScript::late_update() {
  if (!pending_) return;
  pending_ = false;
  fire();
}

void LaserScript::fire() {
  auto& rt = runtime();
  engine::Vec2 origin = object().position().xy();
  engine::Vec2 dir = object().up();
  bool at_player = m_damage_object == Dravo::TypeObjectDamage::PLAYER;
  // The listed layers are the ones to skip, hence the inversion: a beam meant for PLAYER passes
  // through Water and Enemy, and any other value passes through Water and Player.
  uint32_t mask = ~engine::layer_mask({"Water", at_player ? "Enemy" : "Player"});

  std::vector<engine::RaycastHit> hits;
  engine::physics(rt).raycast_all(origin, dir, m_max_distance_laser, mask, hits);
  const engine::RaycastHit* nearest = nearest_beam_target(hits, object(), kMaxHitDistance);

  engine::Vec2 explosion_at;
  if (nearest) {
    engine::Object* target = nearest->object();
    if (auto* ds = damage_receiver_of(*nearest->collider)) {
      float boost = player_damage_boost(m_damage_object);
      ds->Damage(rt.random().range(float(m_min_damage) * boost, float(m_damage) * boost), m_damage_object, type_damage);
    }
    end_point_ = nearest->point;
    // The explosion appears at the target's own position, while the line stops at the point where
    // the ray touched it.
    explosion_at = target->position().xy();
  } else {
    // With nothing hit the beam keeps its full length: from (1, 2) heading (0, 1) with length 10
    // it ends at (1, 12).
    end_point_ = origin + dir * m_max_distance_laser;
    explosion_at = end_point_;
  }
  if (auto* line = object().get_component<engine::LineRenderer>())
    line->set_positions({engine::Vec3(origin, 0), engine::Vec3(end_point_, 0)});
  if (!AnimExplosion.empty()) rt.pool().spawn(AnimExplosion.path, explosion_at, object().rotation());

  auto* animator = object().get_component<engine::Animator>();
  // When the hide state exists no timer is started, so the despawn depends on destroy_object()
  // being called by name, which is why the header lists it in methods().
  if (animator && animator->has_state(kHideState)) animator->play(kHideState);
  else start_routine(fade_out());
}

engine::Routine LaserScript::fade_out() {
  co_await engine::wait_seconds(kFadeSeconds);
  destroy_object();
}

void LaserScript::destroy_object() { runtime().pool().despawn(&object()); }

/*
 * Runs the first boss's laser and supplies the beam cast that the second boss's lasers share.
 * StartLaser runs Attak, which fades in the glow, starts the flash blinking beside it and then
 * casts a beam every frame. StopLaser replaces that with LaserOff, which clears the beam and fades
 * the glow. burn_beam finds where a beam ends and deals the damage, while its caller owns the
 * cooldown and must count it down.
 */
#include "game/bosses/laser_gun.h"

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/object_pool.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/damage/beam_target.h"
#include "game/damage/damage_boost.h"
#include "game/damage/damage_script.h"
#include "game/damage/hit_receiver.h"
#include "game/damage/part_lookup.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kWarmWait = 0.2f, kGlowSeconds = 1.0f, kFlashWait = 0.1f, kOffSeconds = 1.0f;
constexpr float kBlinkPeriod = 0.5f;

void set_alpha(engine::SpriteRenderer* s, float a) {
  if (s) s->set_alpha(engine::clamp01(a));
}
void show(engine::SpriteRenderer* s, bool shown) {
  if (s) s->object().set_active(shown);
}
}  // namespace

// The sprite handle is read again after each wait, so a sprite that disappears does no harm. With
// zero seconds the loop is skipped and the alpha stays at `from`.
engine::Routine fade_alpha(engine::Component& owner, engine::Weak<engine::SpriteRenderer> sprite, float from, float to,
                           float seconds) {
  float elapsed = 0;
  set_alpha(sprite.get(), from);
  while (elapsed < seconds) {
    co_await engine::next_frame();
    elapsed += owner.time().delta_time();
    set_alpha(sprite.get(), engine::lerpf(from, to, engine::clamp01(elapsed / seconds)));
  }
}

BeamHit burn_beam(engine::Component& owner, Vec2 origin, Vec2 dir, float length, uint32_t mask, float& cooldown,
                  int damage, Dravo::TypeObjectDamage target, Dravo::TypeDamage type, int* ticks) {
  engine::Runtime& rt = owner.runtime();
  std::vector<engine::RaycastHit> hits;
  engine::physics(rt).raycast_all(origin, dir, length, mask, hits);
  const engine::RaycastHit* nearest = nearest_beam_target(hits, owner.object());
  // With nothing in the way the beam runs its full length and the cooldown is left alone.
  if (!nearest) return {origin + dir * length, false};
  if (cooldown <= 0) {
    // The full tick is set again without carrying over any overshoot, so hits land on frames and
    // come at most once per 0.1 s.
    cooldown = LaserGun::kDamageTick;
    if (auto* ds = damage_receiver_of(*nearest->collider)) {
      float boost = player_damage_boost(target);
      // Each tick deals a random half to full share of the damage: 12.5 to 25 for a damage of 25,
      // before the boost.
      ds->Damage(rt.random().range(0.5f * float(damage) * boost, float(damage) * boost), target, type);
      if (ticks) ++*ticks;
    }
  }
  return {nearest->point, true};
}

// Target and mask must change together, so a new target has to be set here and not on the field.
// on_create calls this to build the first mask.
void LaserGun::set_TypeObject(Dravo::TypeObjectDamage t) {
  m_damage_object = t;
  bool at_player = m_damage_object == Dravo::TypeObjectDamage::PLAYER;
  layerMask = ~engine::layer_mask({"Water", at_player ? "Enemy" : "Player"});
}

void LaserGun::on_create() {
  engine::Object& o = object();
  if (auto* line = find_on_child<engine::LineRenderer>(o, "Laser")) {
    line->set_order_in_layer(kSortingOrder);
    m_line_render = weak_of(line);
  }
  m_boss_1_gun_laser = weak_of(find_on_child<engine::SpriteRenderer>(o, "boss_1_gun_laser"));
  m_boss_1_gun_laser_flash = weak_of(find_on_child<engine::SpriteRenderer>(o, "boss_1_gun_laser_flash"));
  show(m_boss_1_gun_laser.get(), false);
  show(m_boss_1_gun_laser_flash.get(), false);
  set_TypeObject(m_damage_object);
  if (auto* line = m_line_render.get()) line->set_positions({Vec3(), Vec3()});
}

// The blink is a routine of its own and would go on flashing if only the main one were stopped.
void LaserGun::stop_parts() {
  stop_routine(main_);
  stop_routine(blink_);
}

void LaserGun::StartLaser() {
  stop_parts();
  main_ = start_routine(Attak());
}

void LaserGun::StopLaser() {
  stop_parts();
  // The fade-out also runs as main_, so a new StartLaser cuts it short.
  main_ = start_routine(LaserOff());
}

engine::Routine LaserGun::Attak() {
  co_await engine::wait_seconds(kWarmWait);
  show(m_boss_1_gun_laser.get(), true);
  co_await fade_alpha(*this, m_boss_1_gun_laser, 0, 1, kGlowSeconds);
  // Started without being awaited, so the flash blinks alongside the beam.
  blink_ = start_routine(BlinkFlash());
  co_await engine::wait_seconds(kFlashWait);
  engine::Object& o = object();
  if (!AnimExplosion.empty())
    if (engine::Object* burn = runtime().pool().spawn(AnimExplosion.path, o.position(), o.rotation())) m_anim_explosion = burn->handle();
  float cooldown = 0;
  burning_ = true;
  for (;;) {
    beam_step(cooldown);
    co_await engine::next_frame();
    if (cooldown > 0) cooldown -= time().delta_time();
  }
}

// One frame of the beam: it starts at the line's object, or at the gun if there is no line, and
// the burn effect moves to its end.
void LaserGun::beam_step(float& cooldown) {
  engine::LineRenderer* line = m_line_render.get();
  Vec2 start = line ? line->object().position().xy() : object().position().xy();
  BeamHit b = burn_beam(*this, start, object().up(), m_max_distance_laser, layerMask, cooldown, m_damage, m_damage_object,
                        type_damage, &ticks_);
  beam_end_ = b.end;
  if (engine::Object* burn = m_anim_explosion.get()) burn->set_position(Vec3(b.end, 0));
  if (line) line->set_positions({Vec3(start, 0), Vec3(b.end, 0)});
}

engine::Routine LaserGun::BlinkFlash() {
  engine::SpriteRenderer* flash = m_boss_1_gun_laser_flash.get();
  show(flash, true);
  float from = 0, to = 1, elapsed = 0;
  for (;;) {
    // After each half second the fade changes direction, so a full blink takes about one second.
    // Resetting elapsed together with the swap keeps the alpha from jumping.
    if (elapsed > kBlinkPeriod) {
      elapsed = 0;
      std::swap(from, to);
    }
    elapsed += time().delta_time();
    set_alpha(m_boss_1_gun_laser_flash.get(), engine::lerpf(from, to, engine::clamp01(elapsed / kBlinkPeriod)));
    co_await engine::next_frame();
  }
}

engine::Routine LaserGun::LaserOff() {
  burning_ = false;
  show(m_boss_1_gun_laser_flash.get(), false);
  if (engine::Object* burn = m_anim_explosion.get()) runtime().pool().despawn(burn);
  m_anim_explosion = {};
  if (auto* line = m_line_render.get()) line->set_positions({Vec3(), Vec3()});
  // Stopped during the warm-up the glow may not be shown yet: it fades from where it is.
  if (auto* glow = m_boss_1_gun_laser.get(); glow && glow->object().active_self()) {
    // Alpha is clamped to 1, so starting at 1.5 keeps the glow opaque for the first third of the
    // second before it dims.
    co_await fade_alpha(*this, m_boss_1_gun_laser, 1.5f, 0, kOffSeconds);
    show(m_boss_1_gun_laser.get(), false);
  }
}

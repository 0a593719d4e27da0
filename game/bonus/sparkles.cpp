/*
 * Runs endless loops that wait a random time, move the object near its parent and play the glint.
 * on_create caches the animator and starts one loop, on_enable starts another, and on_disable
 * stops both. Since on_enable restarts only its own loop, later lives run a single one.
 */
#include "game/bonus/sparkles.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"

void Sparkles::on_create() {
  if (auto* anim = object().get_component<engine::Animator>()) m_animator = anim->weak_self<engine::Animator>();
  if (auto* sprite = object().get_component<engine::SpriteRenderer>())
    m_sprite_render = sprite->weak_self<engine::SpriteRenderer>();
  created_loop_ = start_routine(glint());
}

void Sparkles::on_enable() {
  play("empty");
  enabled_loop_ = start_routine(glint());
}

void Sparkles::on_disable() {
  stop_routine(created_loop_);
  stop_routine(enabled_loop_);
}

void Sparkles::play(const char* state) {
  if (engine::Animator* anim = m_animator.get()) anim->play(state);
}

engine::Routine Sparkles::glint() {
  for (;;) {
    auto& random = runtime().random();
    // Sorted so that a template with m_min above m_max still gives a proper range.
    const float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    co_await engine::wait_seconds(random.range(lo, hi));
    const engine::Vec2 offset = random.inside_unit_circle() * kRadius;
    m_position = engine::Vec3(offset, 0);
    if (engine::Object* parent = object().parent()) {
      // Measured from the parent each time, not from the last spot, so the glint cannot wander
      // off.
      const engine::Vec3 base = parent->position();
      object().set_position(engine::Vec3(base.x + offset.x, base.y + offset.y, base.z));
    }
    play("sparkles");
  }
}

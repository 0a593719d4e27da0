/*
 * Each enable starts one life: a routine that waits, fades the sprite and hands the object back to
 * the pool.
 */
#include "game/visual/hide_object.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "game/damage/part_lookup.h"
#include "game/panels/panel_tween.h"

void HideObject::on_enable() {
  if (!m_sprite) m_sprite = weak_of(object().get_component<engine::SpriteRenderer>());
  // The previous life ended with the sprite faded, so a reused object needs full alpha again.
  set_alpha(1);
  start_routine(live());
}

engine::Routine HideObject::live() {
  co_await engine::wait_seconds(m_time_life);
  co_await panel_tween(time(), m_time_hide, TweenClock::kGame, [this](float t) { set_alpha(1 - t); }, nullptr);
  runtime().pool().despawn(&object());
}

void HideObject::set_alpha(float a) {
  if (auto* s = m_sprite.get()) s->set_alpha(a);
}

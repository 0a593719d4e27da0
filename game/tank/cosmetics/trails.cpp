/*
 * Lowers one opacity value each frame, shows it on the sprite, and returns the object to the pool
 * on the update after it reaches zero.
 */
#include "game/tank/cosmetics/trails.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "game/damage/part_lookup.h"

void Trails::on_create() {
  auto* sprite = object().get_component<engine::SpriteRenderer>();
  if (!sprite) sprite = object().get_component_in_children<engine::SpriteRenderer>();
  m_sprite_renderer = weak_of(sprite);
}

// Needed because a pooled mark comes back with its opacity used up.
void Trails::on_enable() {
  m_color = 1;
  if (auto* sprite = m_sprite_renderer.get()) sprite->set_alpha(1);
}

void Trails::update() {
  if (m_color <= 0) {
    runtime().pool().despawn(&object());
    return;
  }
  // With TimeLeft 5, a frame of 0.05 s takes off 0.01; a TimeLeft of 0 skips the division.
  m_color = TimeLeft > 0 ? m_color - time().delta_time() / TimeLeft : 0;
  if (auto* sprite = m_sprite_renderer.get()) sprite->set_alpha(m_color > 0 ? m_color : 0);
}

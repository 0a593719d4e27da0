/*
 * Moves the sprite's texture offset by m_speed in game time on each update, holding the sprite
 * weakly.
 */
#include "game/feel/texture_scroll.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

void TextureScroll::on_create() {
  if (auto* sprite = object().get_component<engine::SpriteRenderer>()) sprite_ = sprite->weak_self<engine::SpriteRenderer>();
}

void TextureScroll::update() {
  engine::SpriteRenderer* sprite = sprite_.get();
  if (!sprite) return;
  const float dt = time().delta_time();
  engine::Vec2 o = sprite->texture_offset() + m_speed * dt;
  // Kept in 0..1 so a long run loses no precision.
  o.x -= std::floor(o.x);
  // Floor also wraps negative offsets: -0.1 becomes 0.9.
  o.y -= std::floor(o.y);
  sprite->set_texture_offset(o);
}

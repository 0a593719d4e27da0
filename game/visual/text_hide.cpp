/*
 * Sets a target on enable, then covers part of the remaining way each frame. Despite its name,
 * m_begin_pos is where the text ends up.
 */
#include "game/visual/text_hide.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"

void TextHide::on_enable() {
  engine::Vec3 p = object().position();
  engine::Vec2 target = p.xy() + object().up() * m_distance;
  m_begin_pos = {target.x, target.y, p.z};
  m_is_hide = true;
}

void TextHide::update() {
  if (!m_is_hide) return;
  engine::Vec3 p = object().position();
  // At speed 2 a 0.1 s frame covers a fifth of the gap; the clamp keeps frames over 0.5 s from
  // overshooting.
  float k = std::clamp(m_move_speed * time().delta_time(), 0.0f, 1.0f);
  p = p + (m_begin_pos - p) * k;
  object().set_position(p);
  if ((m_begin_pos - p).length() < 0.1f) destroy_object();
}

void TextHide::destroy_object() {
  m_is_hide = false;
  runtime().pool().despawn(&object());
}

/*
 * Resolves a sprite path to an atlas entry and turns it into quads under the object's world
 * transform. Bounds, sorting and drawing go through sprite_info(), which keeps the last lookup
 * until the path or the atlas version changes. Without an entry there are no bounds, an empty
 * texture handle and nothing drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/object.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_geometry.h"

namespace engine {

void SpriteRenderer::fields(Fields<SpriteRenderer>& f) {
  f.inherit<Drawable>()
      .add("m_sprite", &SpriteRenderer::m_sprite, engine::ResourceKind::Sprite)
      .add("m_color", &SpriteRenderer::m_color)
      .add("m_flip_x", &SpriteRenderer::m_flip_x)
      .add("m_flip_y", &SpriteRenderer::m_flip_y)
      .add("m_draw_mode", &SpriteRenderer::m_draw_mode)
      .add("m_size", &SpriteRenderer::m_size)
      .add("m_texture_offset", &SpriteRenderer::m_texture_offset);
}

const SpriteInfo* SpriteRenderer::sprite_info() {
  SpriteAtlas& atlas = render_context().atlas();
  // A failed lookup is kept as null too, so an unknown path is not searched again on each call.
  if (resolved_version_ != atlas.version() || resolved_path_ != m_sprite) {
    resolved_path_ = m_sprite;
    resolved_version_ = atlas.version();
    info_ = m_sprite.empty() ? nullptr : atlas.find(m_sprite);
  }
  return info_;
}

Vec2 SpriteRenderer::local_size() {
  const SpriteInfo* s = sprite_info();
  // Both sides must be positive: a size of (2, 0) falls back to the sprite's own size.
  if (m_size.x > 0 && m_size.y > 0) return m_size;
  return s ? s->size : Vec2{};
}

bool SpriteRenderer::world_bounds(WorldBounds& out) {
  const SpriteInfo* s = sprite_info();
  if (!s || m_color.a <= 0) return false;
  Vec2 lo, hi;
  sprite_local_rect(*s, local_size(), lo, hi);
  // Flipping mirrors around the pivot: the mirrored box is covered by the union.
  Vec2 a = {std::min(lo.x, -hi.x), std::min(lo.y, -hi.y)}, b = {std::max(hi.x, -lo.x), std::max(hi.y, -lo.y)};
  // An unflipped axis gets its plain extent back: with lo.x = -1 and hi.x = 3 the union is -3..3,
  // the plain extent -1..3.
  if (!m_flip_x) a.x = lo.x, b.x = hi.x;
  if (!m_flip_y) a.y = lo.y, b.y = hi.y;
  bounds_of_rect(world_affine(object()), a, b, out.min, out.max);
  return true;
}

TextureHandle SpriteRenderer::sort_texture() {
  const SpriteInfo* s = sprite_info();
  return s ? s->texture : TextureHandle{};
}

void SpriteRenderer::draw(DrawContext& ctx) {
  const SpriteInfo* s = sprite_info();
  if (!s) return;
  SpriteQuadSpec spec;
  spec.sprite = s;
  spec.size = local_size();
  // A size of 6 x 2 over a 2 x 2 sprite gives 3 x 1 tiles; the test avoids dividing by zero.
  if (m_draw_mode == DrawMode::Tiled && s->size.x > 0 && s->size.y > 0)
    spec.tiles = {spec.size.x / s->size.x, spec.size.y / s->size.y};
  spec.offset = m_texture_offset;
  spec.flip_x = m_flip_x;
  spec.flip_y = m_flip_y;
  spec.color = to_rgba8(m_color);
  Affine2 to_world = world_affine(object());
  to_world.tx += nudge_offset_.x;
  to_world.ty += nudge_offset_.y;
  // Multiplied on the right, the scale acts in local space before the object's transform, whereas
  // the offset above is added in world units.
  if (nudge_scale_.x != 1 || nudge_scale_.y != 1) to_world = to_world * Affine2::trs({}, 0, nudge_scale_);
  emit_sprite_quads(ctx.list, ctx.view.world_to_screen * to_world, spec);
}

}  // namespace engine

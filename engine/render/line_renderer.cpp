/*
 * Draws a polyline as one quad per segment, with width, colour and texture position interpolated
 * by the distance travelled along the line. Points are first mapped to world space, where lengths
 * and widths are measured, and the finished corners then go to the screen through the camera's
 * view. Bounds, sort texture and drawing share the same point mapping and the same cached sprite
 * lookup.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/render_context.h"

namespace engine {

void LineRenderer::fields(Fields<LineRenderer>& f) {
  f.inherit<Drawable>()
      .add("m_positions", &LineRenderer::m_positions)
      .add("m_width", &LineRenderer::m_width)
      .add("m_end_width", &LineRenderer::m_end_width)
      .add("m_color", &LineRenderer::m_color)
      .add("m_end_color", &LineRenderer::m_end_color)
      .add("m_use_world_space", &LineRenderer::m_use_world_space)
      .add("m_loop", &LineRenderer::m_loop)
      .add("m_sprite", &LineRenderer::m_sprite, engine::ResourceKind::Sprite);
}

// A negative count empties the line; growing it appends default points.
void LineRenderer::set_position_count(int n) { m_positions.resize(std::size_t(std::max(0, n))); }

void LineRenderer::set_position(int index, Vec3 p) {
  if (index >= 0 && index < position_count()) m_positions[std::size_t(index)] = p;
}

Vec3 LineRenderer::get_position(int index) const {
  return index >= 0 && index < position_count() ? m_positions[std::size_t(index)] : Vec3{};
}

const SpriteInfo* LineRenderer::sprite_info() {
  if (m_sprite.empty()) return nullptr;
  SpriteAtlas& atlas = render_context().atlas();
  // The sprite is looked up again when the path or the atlas version changes, so info_ is not
  // reused across versions. A failed lookup is cached as well.
  if (resolved_version_ != atlas.version() || resolved_path_ != m_sprite) {
    resolved_path_ = m_sprite;
    resolved_version_ = atlas.version();
    info_ = atlas.find(m_sprite);
  }
  return info_;
}

Affine2 LineRenderer::to_world() { return m_use_world_space ? Affine2{} : world_affine(object()); }

bool LineRenderer::world_bounds(WorldBounds& out) {
  if (m_positions.size() < 2) return false;
  const Affine2 m = to_world();
  // A negative end width loses to m_width here, which matches its meaning of "same as the start":
  // 0.1 and -1 give a pad of 0.05.
  const float pad = std::max(m_width, m_end_width) * 0.5f;
  out.min = out.max = m.apply(m_positions[0].xy());
  for (const Vec3& p : m_positions) {
    Vec2 w = m.apply(p.xy());
    out.min = {std::min(out.min.x, w.x), std::min(out.min.y, w.y)};
    out.max = {std::max(out.max.x, w.x), std::max(out.max.y, w.y)};
  }
  out.min -= Vec2{pad, pad};
  out.max += Vec2{pad, pad};
  return true;
}

TextureHandle LineRenderer::sort_texture() {
  const SpriteInfo* s = sprite_info();
  return s ? s->texture : TextureHandle{};
}

void LineRenderer::draw(DrawContext& ctx) {
  const std::size_t n = m_positions.size();
  if (n < 2 || ctx.list.clip().empty()) return;
  const SpriteInfo* s = sprite_info();
  const Affine2 to_world_map = to_world();
  const Affine2& to_screen = ctx.view.world_to_screen;
  const float end_width = m_end_width < 0 ? m_width : m_end_width;
  // Four points make three segments, or four when looped; the modulo below then joins point 3 to
  // point 0.
  const std::size_t segments = m_loop ? n : n - 1;

  // Lengths give each point its share of the width taper, colour blend and texture.
  float total = 0;
  for (std::size_t i = 0; i < segments; ++i)
    total += distance(to_world_map.apply(m_positions[i].xy()), to_world_map.apply(m_positions[(i + 1) % n].xy()));
  // When all points coincide there is no direction to draw, and dividing by total below would
  // fail.
  if (total <= 1e-6f) return;

  const RectF uv = s ? s->uv : RectF{0, 0, 1, 1};
  const TextureHandle texture = s ? s->texture : TextureHandle{};
  // One reservation covers the whole line, so its pointers stay valid throughout the loop.
  DrawList::Reservation r = ctx.list.reserve(texture, uint32_t(segments * 4), uint32_t(segments * 6));
  float run = 0;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2 a = to_world_map.apply(m_positions[i].xy());
    const Vec2 b = to_world_map.apply(m_positions[(i + 1) % n].xy());
    const float len = distance(a, b);
    // With segments of length 1 and 3, the first spans 0 to 0.25 and the second 0.25 to 1.
    const float ta = run / total, tb = (run + len) / total;
    run += len;
    // Repeated points give a segment without direction. Any unit vector will do, because its quad
    // has practically no length.
    const Vec2 dir = len > 1e-6f ? (b - a) / len : Vec2{1, 0};
    // This is dir turned a quarter turn anticlockwise: (1, 0) becomes (0, 1), so a + na lies to
    // the left of the direction of travel.
    const Vec2 normal{-dir.y, dir.x};
    const Vec2 na = normal * (lerpf(m_width, end_width, ta) * 0.5f);
    const Vec2 nb = normal * (lerpf(m_width, end_width, tb) * 0.5f);
    auto blend = [&](float t) {
      return to_rgba8({lerpf(m_color.r, m_end_color.r, t), lerpf(m_color.g, m_end_color.g, t),
                       lerpf(m_color.b, m_end_color.b, t), lerpf(m_color.a, m_end_color.a, t)});
    };
    const Rgba8 ca = blend(ta), cb = blend(tb);
    // The sprite runs along the line: its u follows the length, its v the width.
    const float ua = uv.x + ta * uv.w, ub = uv.x + tb * uv.w;
    DrawVertex* v = r.vertices + i * 4;
    // The offset is added before the screen mapping, so the line's thickness scales with the
    // camera's view.
    v[0] = {to_screen.apply(a + na), ca, {ua, uv.y}};
    v[1] = {to_screen.apply(b + nb), cb, {ub, uv.y}};
    v[2] = {to_screen.apply(b - nb), cb, {ub, uv.y + uv.h}};
    v[3] = {to_screen.apply(a - na), ca, {ua, uv.y + uv.h}};
    uint32_t* idx = r.indices + i * 6;
    const uint32_t base = r.base + uint32_t(i * 4);
    idx[0] = base, idx[1] = base + 1, idx[2] = base + 2, idx[3] = base, idx[4] = base + 2, idx[5] = base + 3;
  }
}

}  // namespace engine

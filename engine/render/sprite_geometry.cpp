/*
 * Turns a sprite into textured quads. Each axis is cut into pieces that lie within one copy of the
 * picture, and every pair of an x and a y piece becomes one quad, placed around the pivot and
 * mapped to the screen.
 */
#include "engine/render/sprite_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

// A piece of the rectangle along one axis: a0..a1 of its length shows f0..f1 of one picture.
struct Segment {
  float a0, a1, f0, f1;
};
constexpr int kMaxSegments = 64;  // a huge tiled area degrades to stretched last tiles

// Tiles 2 with offset 0.25 runs from 0.25 to 2.25 and gives three pieces: 0..0.375 showing
// 0.25..1, 0.375..0.875 showing 0..1, and 0.875..1 showing 0..0.25.
int split_axis(float tiles, float offset, Segment* out) {
  // Written as !(tiles > 0) so that NaN is refused too; no pieces means nothing is drawn.
  if (!(tiles > 0) || !std::isfinite(tiles) || !std::isfinite(offset)) return 0;
  const float start = offset - std::floor(offset);
  const float end = start + tiles;
  float s = start;
  int n = 0;
  while (s < end - 1e-5f && n < kMaxSegments) {
    const float cell = std::floor(s);
    const float next = std::min(cell + 1.0f, end);
    out[n++] = {(s - start) / tiles, (next - start) / tiles, s - cell, next - cell};
    s = next;
  }
  // Closes the gap left by the loop's small margin or by the piece limit.
  if (n > 0) out[n - 1].a1 = 1.0f;
  return n;
}

}  // namespace

void sprite_local_rect(const SpriteInfo& sprite, Vec2 size, Vec2& min, Vec2& max) {
  min = {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y};
  max = {min.x + size.x, min.y + size.y};
}

void emit_sprite_quads(DrawList& list, const Affine2& to_screen, const SpriteQuadSpec& spec) {
  const SpriteInfo& s = *spec.sprite;
  Segment xs[kMaxSegments], ys[kMaxSegments];
  const int nx = split_axis(spec.tiles.x, spec.offset.x, xs);
  const int ny = split_axis(spec.tiles.y, spec.offset.y, ys);
  if (nx == 0 || ny == 0 || list.clip().empty()) return;

  Vec2 lo, hi;
  sprite_local_rect(s, spec.size, lo, hi);
  // The local origin is the pivot, so a flip mirrors the sprite around its pivot, not its centre.
  const Affine2 m = to_screen * Affine2{spec.flip_x ? -1.0f : 1.0f, 0, 0, spec.flip_y ? -1.0f : 1.0f, 0, 0};
  const Vec2 extent = hi - lo;

  // At most 64 x 64 = 4096 quads; the loops below must fill exactly what is reserved.
  const uint32_t quads = uint32_t(nx * ny);
  DrawList::Reservation r = list.reserve(s.texture, quads * 4, quads * 6);
  DrawVertex* v = r.vertices;
  uint32_t* idx = r.indices;
  uint32_t base = r.base;
  for (int j = 0; j < ny; ++j) {
    const float y0 = lo.y + ys[j].a0 * extent.y, y1 = lo.y + ys[j].a1 * extent.y;
    // Picture fractions count from its bottom; texture v counts from its top row.
    const float v0 = s.uv.y + (1.0f - ys[j].f0) * s.uv.h, v1 = s.uv.y + (1.0f - ys[j].f1) * s.uv.h;
    for (int i = 0; i < nx; ++i) {
      const float x0 = lo.x + xs[i].a0 * extent.x, x1 = lo.x + xs[i].a1 * extent.x;
      const float u0 = s.uv.x + xs[i].f0 * s.uv.w, u1 = s.uv.x + xs[i].f1 * s.uv.w;
      v[0] = {m.apply({x0, y1}), spec.color, {u0, v1}};
      v[1] = {m.apply({x1, y1}), spec.color, {u1, v1}};
      v[2] = {m.apply({x1, y0}), spec.color, {u1, v0}};
      v[3] = {m.apply({x0, y0}), spec.color, {u0, v0}};
      idx[0] = base, idx[1] = base + 1, idx[2] = base + 2, idx[3] = base, idx[4] = base + 2, idx[5] = base + 3;
      v += 4, idx += 6, base += 4;
    }
  }
}

void bounds_of_rect(const Affine2& m, Vec2 lo, Vec2 hi, Vec2& out_min, Vec2& out_max) {
  // Under rotation any corner can be the outermost, so all four are mapped.
  const Vec2 c[4] = {m.apply(lo), m.apply({hi.x, lo.y}), m.apply(hi), m.apply({lo.x, hi.y})};
  out_min = out_max = c[0];
  for (int i = 1; i < 4; ++i) {
    out_min = {std::min(out_min.x, c[i].x), std::min(out_min.y, c[i].y)};
    out_max = {std::max(out_max.x, c[i].x), std::max(out_max.y, c[i].y)};
  }
}

}  // namespace engine

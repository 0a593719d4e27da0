/*
 * Maps canvas rectangles to the screen and adds them to a DrawList. rect goes through to_screen
 * and screen_rect when the mapping only scales and moves, and otherwise sends four mapped corners
 * as a quad. Empty rectangles and colours without positive alpha add nothing.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The scale is the length of (a, b), so turning an evenly scaled canvas does not change it: a = 3,
// b = 4 gives 5.
UiPainter::UiPainter(DrawList& list, SpriteAtlas& atlas, TextureRegistry& textures, const Affine2& canvas_to_screen)
    : list_(list), atlas_(atlas), textures_(textures), map_(canvas_to_screen),
      scale_(std::sqrt(canvas_to_screen.a * canvas_to_screen.a + canvas_to_screen.b * canvas_to_screen.b)) {}

// Maps all four corners, because after a turn the outermost ones need not be min and max.
Rect UiPainter::to_screen(const Rect& r) const {
  Vec2 p[4] = {map_.apply(r.min), map_.apply(r.max), map_.apply({r.min.x, r.max.y}), map_.apply({r.max.x, r.min.y})};
  Rect out{p[0], p[0]};
  for (Vec2 q : p) {
    out.min = {std::min(out.min.x, q.x), std::min(out.min.y, q.y)};
    out.max = {std::max(out.max.x, q.x), std::max(out.max.y, q.y)};
  }
  return out;
}

void UiPainter::rect(const Rect& r, Color color, TextureHandle texture, const RectF& uv) {
  if (r.empty() || !(color.a > 0)) return;
  if (map_.b == 0 && map_.c == 0 && map_.a > 0 && map_.d > 0) {
    screen_rect(to_screen(r), color, texture, uv);
    return;
  }
  // Turned or mirrored: the corners go through the mapping one by one.
  Rgba8 c = to_rgba8(color);
  // v0 goes with the top edge (max.y) and v1 with the bottom, as canvas y points up.
  float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
  const DrawVertex corners[4] = {{map_.apply({r.min.x, r.max.y}), c, {u0, v0}},
                                 {map_.apply({r.max.x, r.max.y}), c, {u1, v0}},
                                 {map_.apply({r.max.x, r.min.y}), c, {u1, v1}},
                                 {map_.apply({r.min.x, r.min.y}), c, {u0, v1}}};
  list_.add_quad(texture, corners);
}

void UiPainter::screen_rect(const Rect& r, Color color, TextureHandle texture, const RectF& uv) {
  if (r.empty() || !(color.a > 0)) return;
  list_.add_rect({r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y}, to_rgba8(color), texture, uv);
}

}  // namespace engine

/*
 * Draws an image as a single rectangle, with the sprite's texture if the atlas finds it. The
 * aspect is fitted first; a filled image then trims rectangle and uv by the same fraction, so the
 * picture is cut off rather than squeezed.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite_atlas.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_tree.h"

namespace engine {

void Image::set_fill_amount(float amount) { fill_amount = clamp01(amount); }

namespace {

// The largest rectangle of the given aspect (width / height) centred inside r.
Rect fit_aspect(const Rect& r, float aspect) {
  Vec2 s = r.size();
  if (!(aspect > 0) || !(s.y > 0)) return r;
  // Whichever side is too long shrinks: aspect 1 in a 200x100 rectangle gives 100x100 in its
  // middle.
  Vec2 fitted = s.x / s.y > aspect ? Vec2{s.y * aspect, s.y} : Vec2{s.x, s.x / aspect};
  Vec2 c = r.center();
  return {c - fitted * 0.5f, c + fitted * 0.5f};
}

}  // namespace

void Image::draw_ui(UiPainter& painter, const UiNode& node) {
  Color c = final_color(node);
  if (!(c.a > 0)) return;
  Rect r = node.frame.canvas_rect();
  TextureHandle texture;
  RectF uv{0, 0, 1, 1};
  const std::string& path = shown_sprite();
  if (!path.empty())
    if (const SpriteInfo* s = painter.atlas().find(path)) {
      texture = s->texture;
      uv = s->uv;
      if (preserve_aspect && s->size.y > 0) r = fit_aspect(r, s->size.x / s->size.y);
    }
  if (fill_type == ImageType::FILLED) {
    // Clamped again because fill_amount is a public field that can be set without set_fill_amount.
    float f = clamp01(fill_amount);
    if (f <= 0) return;
    bool from_far = fill_origin == FillOrigin::RIGHT_OR_TOP;
    if (fill_method == FillMethod::HORIZONTAL) {
      float w = (r.max.x - r.min.x) * f;
      if (from_far) {
        r.min.x = r.max.x - w;
        // Uses the full uv.w, so it must come before the scaling below: a quarter fill of uv 0..1
        // from the right shows 0.75..1.
        uv.x += uv.w * (1 - f);
      } else {
        r.max.x = r.min.x + w;
      }
      uv.w *= f;
    } else {
      // Canvas y grows upwards, texture v downwards: the bottom of the picture is v's end.
      float h = (r.max.y - r.min.y) * f;
      if (from_far) {
        r.min.y = r.max.y - h;
      } else {
        r.max.y = r.min.y + h;
        // Filling from the bottom keeps the end of v: at f = 0.25, uv.y moves from 0 to 0.75 and
        // uv.h becomes 0.25.
        uv.y += uv.h * (1 - f);
      }
      uv.h *= f;
    }
  }
  painter.rect(r, c, texture, uv);
}

}  // namespace engine

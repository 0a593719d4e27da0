/*
 * Maps between world units and screen pixels, and uses that map for conversions and visibility
 * tests. make_camera_view() does the work for them all; the drawing variant differs only in
 * passing the draw offset. A view is computed afresh from the camera and its object on each call,
 * so code converting many points does better to keep one CameraView. Enabled cameras register with
 * the RenderContext, whose list main() searches.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/render_context.h"

namespace engine {

void Camera::fields(Fields<Camera>& f) {
  f.add("m_orthographic_size", &Camera::m_orthographic_size)
      .add("m_viewport", &Camera::m_viewport)
      .add("m_background_color", &Camera::m_background_color)
      .add("m_clear", &Camera::m_clear)
      .add("m_depth", &Camera::m_depth)
      .add("m_culling_mask", &Camera::m_culling_mask);
}

Camera* Camera::main(Runtime& runtime) {
  RenderContext* ctx = RenderContext::find(runtime);
  if (!ctx) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : ctx->cameras()) {
    if (!c->is_active_and_enabled()) continue;
    // The first tagged camera wins whatever its depth. Among untagged ones the strict comparison
    // keeps the earlier of two with equal depth.
    if (c->object().compare_tag("MainCamera")) return c;
    if (!best || c->m_depth < best->m_depth) best = c;
  }
  return best;
}

namespace {

// Rounds the edges instead of the sizes, so neighbouring viewports meet without a gap or overlap:
// two halves of 1001 pixels become 0..501 and 501..1001. Parts beyond the screen are cut off.
ClipRect viewport_pixels(const ViewRect& v, int screen_w, int screen_h) {
  auto edge = [](float f, int size) { return std::clamp(int(std::lround(f * float(size))), 0, size); };
  int x0 = edge(v.x, screen_w), x1 = edge(v.x + v.w, screen_w);
  int y0 = edge(v.y, screen_h), y1 = edge(v.y + v.h, screen_h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Affine2 inverse(const Affine2& m) {
  float det = m.a * m.d - m.b * m.c;
  // A map that flattens the plane cannot be undone, so the identity is returned instead of
  // dividing by almost zero.
  if (std::fabs(det) < 1e-20f) return {};
  float id = 1.0f / det;
  Affine2 r{m.d * id, -m.b * id, -m.c * id, m.a * id, 0, 0};
  // The inverse translation is the old one negated and passed through the inverted linear part, so
  // r.a to r.d must be set first.
  r.tx = -(r.a * m.tx + r.c * m.ty);
  r.ty = -(r.b * m.tx + r.d * m.ty);
  return r;
}

}  // namespace

CameraView make_camera_view(const Camera& camera, int screen_w, int screen_h, Vec2 offset) {
  CameraView v;
  v.pixels = viewport_pixels(camera.m_viewport, std::max(1, screen_w), std::max(1, screen_h));
  const float height_px = float(std::max(1, v.pixels.h));
  const float size = camera.m_orthographic_size > 1e-6f ? camera.m_orthographic_size : 1e-6f;
  // Height alone sets the scale: 1080 pixels at size 5 give 108 pixels per unit, and a wider
  // viewport shows more world at the sides. The minimums above keep this finite and above zero.
  v.pixels_per_unit = height_px / (2.0f * size);

  const Object& o = camera.object();
  Vec3 p = o.position();
  v.z = p.z;
  p.x += offset.x;
  p.y += offset.y;
  const float rot = o.rotation();
  // screen = centre + ppu * R(-rot) * (world - position)
  Affine2 view = Affine2::trs({0, 0}, -rot, {v.pixels_per_unit, v.pixels_per_unit}) *
                 Affine2{1, 0, 0, 1, -p.x, -p.y};
  // Until here the camera's position maps to (0, 0); this moves it to the viewport's centre, (960,
  // 540) for a full 1920x1080 screen.
  view.tx += float(v.pixels.x) + float(v.pixels.w) * 0.5f;
  view.ty += float(v.pixels.y) + float(v.pixels.h) * 0.5f;
  v.world_to_screen = view;
  v.screen_to_world = inverse(view);

  const float x0 = float(v.pixels.x), y0 = float(v.pixels.y);
  const float x1 = x0 + float(v.pixels.w), y1 = y0 + float(v.pixels.h);
  // All four corners are needed because under rotation any of them can be the extreme one. A
  // square view 10 units wide turned by 45 degrees gets a box about 14.1 wide, so sees() can
  // accept things just outside the picture.
  Vec2 corners[4] = {v.screen_to_world.apply({x0, y0}), v.screen_to_world.apply({x1, y0}),
                     v.screen_to_world.apply({x1, y1}), v.screen_to_world.apply({x0, y1})};
  v.world = {corners[0], corners[0]};
  for (Vec2 c : corners) {
    v.world.min = {std::min(v.world.min.x, c.x), std::min(v.world.min.y, c.y)};
    v.world.max = {std::max(v.world.max.x, c.x), std::max(v.world.max.y, c.y)};
  }
  return v;
}

CameraView Camera::view(int screen_w, int screen_h) const { return make_camera_view(*this, screen_w, screen_h); }

CameraView Camera::draw_view(int screen_w, int screen_h) const {
  return make_camera_view(*this, screen_w, screen_h, draw_offset_);
}

CameraView Camera::view() const {
  RenderContext& ctx = RenderContext::of(runtime());
  return view(ctx.screen_width(), ctx.screen_height());
}

ClipRect Camera::pixel_rect() const { return view().pixels; }

float Camera::aspect() const {
  ClipRect r = pixel_rect();
  return r.h > 0 ? float(r.w) / float(r.h) : 1.0f;
}

Vec3 Camera::world_to_screen(Vec3 world) const {
  CameraView v = view();
  // The z result is the distance from the camera: world z 0 seen from -10 gives 10, and
  // screen_to_world() adds the -10 back.
  return {v.world_to_screen.apply(world.xy()), world.z - v.z};
}

Vec3 Camera::screen_to_world(Vec3 screen) const {
  CameraView v = view();
  return {v.screen_to_world.apply(screen.xy()), v.z + screen.z};
}

Vec3 Camera::screen_to_viewport(Vec3 screen) const {
  ClipRect r = pixel_rect();
  // An empty viewport divides by 1 instead of 0.
  return {(screen.x - float(r.x)) / float(std::max(1, r.w)), (screen.y - float(r.y)) / float(std::max(1, r.h)), screen.z};
}

Vec3 Camera::viewport_to_screen(Vec3 viewport) const {
  ClipRect r = pixel_rect();
  return {float(r.x) + viewport.x * float(r.w), float(r.y) + viewport.y * float(r.h), viewport.z};
}

Vec3 Camera::world_to_viewport(Vec3 world) const { return screen_to_viewport(world_to_screen(world)); }

Vec3 Camera::viewport_to_world(Vec3 viewport) const { return screen_to_world(viewport_to_screen(viewport)); }

bool Camera::sees(const WorldBounds& box, int object_layer) const {
  if (!is_active_and_enabled()) return false;
  // The cast makes the default mask of -1 a value with all bits set, so every layer bit passes.
  if ((unsigned(m_culling_mask) & layer_bit(object_layer)) == 0) return false;
  return view().world.overlaps(box);
}

void Camera::on_enable() { RenderContext::of(runtime()).add_camera(this); }

void Camera::on_disable() {
  // Uses find() because there may be no context at this point, and then there is no list to leave.
  if (RenderContext* ctx = RenderContext::find(runtime())) ctx->remove_camera(this);
}

}  // namespace engine

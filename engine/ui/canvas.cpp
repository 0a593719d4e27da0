/*
 * Converts between canvas units and screen pixels, and draws a canvas's tree over the screen or
 * through a camera. Enabling picks the route: an overlay registers with UiSystem and
 * RenderContext, while a world canvas gets a WorldCanvasDrawer on its object. draw_screen and
 * draw_world each return for the other's mode, build a painter with their own transform and share
 * draw_tree, which refreshes the look of the Selectables before it draws.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/drawable.h"
#include "engine/render/render_context.h"
#include "engine/ui/world_canvas_drawer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

float Canvas::scale_factor(Vec2 screen) const {
  if (in_world()) return 1.0f;
  if (scale_mode == CanvasScaleMode::CONSTANT_PIXEL_SIZE) return 1.0f;
  // Written as !(x > 0) so that NaN is caught too; log2 below needs positive ratios.
  if (!(reference_resolution.x > 0) || !(reference_resolution.y > 0)) {
    log_once("ui-canvas-reference:" + object().name(),
             object().name() + ": Canvas: reference_resolution must be positive; drawing at one pixel per unit");
    return 1.0f;
  }
  if (!(screen.x > 0) || !(screen.y > 0)) return 1.0f;
  // Blending in log space keeps a screen twice as wide and half as high at scale 1 for 0.5.
  float m = clamp01(match);
  // With a 1280x720 reference, a 2560x720 screen gives lw = 1 and lh = 0: match 0 scales by 2,
  // match 1 by 1, and 0.5 by exp2(0.5), about 1.41.
  float lw = std::log2(screen.x / reference_resolution.x), lh = std::log2(screen.y / reference_resolution.y);
  return std::exp2(lerpf(lw, lh, m));
}

Vec2 Canvas::canvas_size(Vec2 screen) const { return screen / scale_factor(screen); }

UiFrame Canvas::root_frame(Vec2 screen) const {
  Vec2 half = (in_world() ? reference_resolution : canvas_size(screen)) * 0.5f;
  UiFrame f;
  f.local = {-half, half};
  return f;
}

Vec2 Canvas::canvas_to_screen(Vec2 p, Vec2 screen) const {
  float k = scale_factor(screen);
  // At scale 2 on a 2560x1440 screen, canvas (100, -50) lands on pixel (1480, 620);
  // screen_to_canvas undoes exactly this.
  return {p.x * k + screen.x * 0.5f, p.y * k + screen.y * 0.5f};
}

Vec2 Canvas::screen_to_canvas(Vec2 p, Vec2 screen) const {
  float k = scale_factor(screen);
  return {(p.x - screen.x * 0.5f) / k, (p.y - screen.y * 0.5f) / k};
}

Rect Canvas::canvas_to_screen(const Rect& r, Vec2 screen) const {
  return {canvas_to_screen(r.min, screen), canvas_to_screen(r.max, screen)};
}

void Canvas::on_enable() {
  if (in_world()) {
    // Cameras draw Drawables: a small one on this object draws the canvas for them.
    if (!object().get_component<WorldCanvasDrawer>()) object().add_component<WorldCanvasDrawer>();
    return;
  }
  UiSystem::of(runtime()).add_canvas(this);
  RenderContext::of(runtime()).add_screen_layer(this);
}

void Canvas::on_disable() {
  // Does not ask in_world(), because render_mode may have changed since on_enable registered the
  // canvas.
  if (UiSystem* ui = UiSystem::find(runtime())) ui->remove_canvas(this);
  if (RenderContext* rc = RenderContext::find(runtime())) rc->remove_screen_layer(this);
}

void Canvas::draw_tree(UiPainter& painter, Vec2 screen) {
  if (root_canvas_of(object()) != this) return;  // an inner canvas draws with its outer one
  nodes_.clear();
  collect_ui_nodes(*this, screen, nodes_);
  // States first: a button's look lives on its target graphic, which may come before it.
  for (auto& n : nodes_)
    for (std::size_t i = 0; i < n.object->component_count(); ++i)
      if (auto* s = dynamic_cast<Selectable*>(n.object->component(i)); s && s->enabled()) s->refresh_look();
  DrawList& list = painter.list();
  for (auto& n : nodes_) {
    if (n.clipped) {
      Rect r = painter.to_screen(n.clip);
      // Rounds outwards so that partly covered edge pixels are kept: x from 10.4 to 20.2 becomes
      // x0 = 10 and width 21 - 10 = 11.
      int x0 = int(std::floor(r.min.x)), y0 = int(std::floor(r.min.y));
      list.push_clip({x0, y0, int(std::ceil(r.max.x)) - x0, int(std::ceil(r.max.y)) - y0});
    }
    for (std::size_t i = 0; i < n.object->component_count(); ++i) {
      Component* c = n.object->component(i);
      if (!c->enabled() || c->destroy_pending()) continue;
      if (auto* d = dynamic_cast<UiDrawable*>(c)) d->draw_ui(painter, n);
    }
    // Must match the push above, or this node's clip would also cut the nodes after it.
    if (n.clipped) list.pop_clip();
  }
}

void Canvas::draw_screen(DrawList& list) {
  if (in_world()) return;
  Vec2 screen{float(list.width()), float(list.height())};
  float k = scale_factor(screen);
  RenderContext& rc = RenderContext::of(runtime());
  // The same mapping as canvas_to_screen; change both together, or things are drawn elsewhere than
  // it reports.
  UiPainter painter(list, rc.atlas(), rc.textures(), Affine2{k, 0, 0, k, screen.x * 0.5f, screen.y * 0.5f});
  draw_tree(painter, screen);
}

void Canvas::draw_world(DrawContext& ctx) {
  if (!in_world()) return;
  // The right-hand transform applies first: canvas units to world units through the object, then
  // world to screen through the camera.
  UiPainter painter(ctx.list, ctx.atlas, ctx.textures, ctx.view.world_to_screen * world_affine(object()));
  draw_tree(painter, painter.screen());
}

}  // namespace engine

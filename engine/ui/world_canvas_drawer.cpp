/*
 * Presents a world-space canvas as a drawable, taking bounds and sorting from the canvas on the
 * same object and passing drawing on to it.
 */
#include "engine/ui/world_canvas_drawer.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/affine.h"
#include "engine/ui/canvas.h"

namespace engine {

bool WorldCanvasDrawer::world_bounds(WorldBounds& out) {
  Canvas* canvas = object().get_component<Canvas>();
  if (!canvas || !canvas->is_active_and_enabled() || !canvas->in_world()) return false;
  // Copied on every bounds query, so a changed canvas order shows from the next one.
  set_sorting_layer(canvas->sorting_layer);
  set_order_in_layer(canvas->order_in_layer);
  Affine2 m = world_affine(object());
  Vec2 h = canvas->reference_resolution * 0.5f;
  // Rotation can make any corner the extreme: a 4 by 2 canvas turned 90 degrees at scale 1 needs a
  // 2 by 4 box.
  Vec2 p[4] = {m.apply({-h.x, -h.y}), m.apply({h.x, -h.y}), m.apply({h.x, h.y}), m.apply({-h.x, h.y})};
  out.min = out.max = p[0];
  for (Vec2 q : p) {
    out.min = {std::min(out.min.x, q.x), std::min(out.min.y, q.y)};
    out.max = {std::max(out.max.x, q.x), std::max(out.max.y, q.y)};
  }
  return true;
}

void WorldCanvasDrawer::draw(DrawContext& context) {
  if (Canvas* canvas = object().get_component<Canvas>(); canvas && canvas->is_active_and_enabled())
    canvas->draw_world(context);
}

}  // namespace engine

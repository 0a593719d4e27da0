/*
 * Derives a child's frame from its parent's: anchors and pivot fix a point in the parent's units,
 * the size is laid around it, and scale and offset extend the parent's mapping to the canvas.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/object.h"

namespace engine {

UiFrame child_frame(const UiFrame& parent, const RectTransform* layout, const Object& child) {
  Vec2 amin{0, 0}, amax{1, 1}, pivot{0.5f, 0.5f}, extra{0, 0};
  if (layout) {
    amin = layout->anchor_min;
    amax = layout->anchor_max;
    pivot = layout->pivot;
    extra = layout->size;
  }
  Vec2 psize = parent.local.size();
  // Anchors that differ are blended by the pivot: 0 and 1 with pivot 0.5 give the parent's middle.
  Vec2 anchor{lerpf(amin.x, amax.x, pivot.x), lerpf(amin.y, amax.y, pivot.y)};
  Vec2 local_position = child.local_position().xy();
  Vec2 pivot_point{parent.local.min.x + psize.x * anchor.x + local_position.x,
                   parent.local.min.y + psize.y * anchor.y + local_position.y};
  Vec2 size{(amax.x - amin.x) * psize.x + extra.x, (amax.y - amin.y) * psize.y + extra.y};

  UiFrame f;
  // A width of 100 with pivot 0.25 spans -25..75.
  f.local = {{-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
  Vec2 s = child.local_scale();
  f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
  f.offset = parent.to_canvas(pivot_point);
  return f;
}

}  // namespace engine

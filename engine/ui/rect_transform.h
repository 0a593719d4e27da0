#pragma once
// Layout of an interface object inside its parent's rectangle. The anchors pick a point (or,
// when they differ, a stretched area) of the parent; the object's own position (its
// transform's local x and y, in canvas units) moves its pivot away from that point. So a
// panel slides by moving its position: at x = 2000 it is off a 1280-wide canvas.
//
// Objects under a canvas without a RectTransform fill their parent (moved by their position).
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform : public Component {
  TREADFIRE_COMPONENT(RectTransform)
 public:
  Vec2 anchor_min{0.5f, 0.5f};  // 0..1 of the parent's rectangle
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};       // 0..1 of the own rectangle: what the position places
  Vec2 size{100, 100};          // added to the anchors' span (the whole size when they meet)

  static void fields(Fields<RectTransform>& f) {
    f.add("anchor_min", &RectTransform::anchor_min)
        .add("anchor_max", &RectTransform::anchor_max)
        .add("pivot", &RectTransform::pivot)
        .add("size", &RectTransform::size);
  }

  // Stretches over the whole parent (anchors 0..1, no extra size).
  void stretch() {
    anchor_min = {0, 0};
    anchor_max = {1, 1};
    size = {0, 0};
  }
};

// Where an interface object lies: its rectangle in its own units (pivot at the origin) and
// the mapping from those units to its canvas's units (canvas = local * scale + offset).
struct UiFrame {
  Rect local;
  Vec2 scale{1, 1};
  Vec2 offset;
  Vec2 to_canvas(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
  Rect canvas_rect() const {
    Vec2 a = to_canvas(local.min), b = to_canvas(local.max);
    return {{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}, {a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y}};
  }
};

class Object;

// The frame of a child placed in its parent's frame by its RectTransform (null: fill).
UiFrame child_frame(const UiFrame& parent, const RectTransform* layout, const Object& child);

}  // namespace engine

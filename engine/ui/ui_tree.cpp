/*
 * Flattens a canvas's object tree into a node list, or finds one object's frame by climbing to its
 * canvas and working back down. Both start from the canvas's root frame and derive each child's
 * frame from its parent's, counting disabled or dying components as absent. Nothing is cached
 * between calls.
 */
#include "engine/ui/ui_tree.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

template <class T>
const T* enabled_component(const Object& o) {
  for (std::size_t i = 0; i < o.component_count(); ++i)
    if (auto* t = dynamic_cast<const T*>(o.component(i)); t && t->enabled() && !t->destroy_pending()) return t;
  return nullptr;
}

void walk(Object& object, const UiNode& parent, std::vector<UiNode>& out) {
  for (std::size_t i = 0; i < object.child_count(); ++i) {
    Object* child = object.child(i);
    if (!child->active_self() || child->destroy_pending()) continue;
    UiNode node;
    node.object = child;
    node.frame = child_frame(parent.frame, enabled_component<RectTransform>(*child), *child);
    node.groups = parent.groups;
    node.groups.apply(*child);
    node.clipped = parent.clipped;
    node.clip = parent.clip;
    out.push_back(node);
    UiNode below = node;
    // The mask's own node keeps the parent's clip; only its descendants get the narrower one,
    // intersected with any clip already in force.
    if (enabled_component<RectMask>(*child)) {
      Rect r = node.frame.canvas_rect();
      below.clip = below.clipped ? below.clip.intersect(r) : r;
      below.clipped = true;
    }
    walk(*child, below, out);
  }
}

}  // namespace

const Canvas* root_canvas_of(const Object& object) {
  const Canvas* found = nullptr;
  // Climbs all the way up without stopping at the first canvas, so the last match is the
  // outermost.
  for (const Object* o = &object; o; o = o->parent())
    if (const Canvas* c = enabled_component<Canvas>(*o)) found = c;
  return found;
}

void collect_ui_nodes(const Canvas& canvas, Vec2 screen, std::vector<UiNode>& out) {
  Object& root = canvas.object();
  if (!root.active_in_hierarchy() || root_canvas_of(root) != &canvas) return;
  UiNode node;
  node.object = &root;
  node.frame = canvas.root_frame(screen);
  node.groups.apply(root);
  out.push_back(node);
  walk(root, node, out);
}

bool ui_frame_of(const Object& object, Vec2 screen, UiFrame& out, const Canvas** canvas_out) {
  const Object* chain[64];
  int n = 0;
  const Canvas* canvas = nullptr;
  // Gives up after 64 objects, canvas included, so anything nested deeper gets false.
  for (const Object* o = &object; o && n < 64; o = o->parent()) {
    chain[n++] = o;
    if (const Canvas* c = enabled_component<Canvas>(*o); c && root_canvas_of(*o) == c) {
      canvas = c;
      break;
    }
  }
  if (!canvas) return false;
  UiFrame f = canvas->root_frame(screen);
  // The canvas sits at n - 1 and already has its frame. For a grandchild n is 3, so this applies
  // chain[1], the parent, then chain[0].
  for (int i = n - 2; i >= 0; --i) f = child_frame(f, enabled_component<RectTransform>(*chain[i]), *chain[i]);
  out = f;
  if (canvas_out) *canvas_out = canvas;
  return true;
}

}  // namespace engine

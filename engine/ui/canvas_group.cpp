/*
 * Combines the CanvasGroups from an object up to its nearest canvas into one GroupState.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace engine {

void GroupState::apply(const Object& object) {
  for (std::size_t i = 0; i < object.component_count(); ++i) {
    auto* g = dynamic_cast<const CanvasGroup*>(object.component(i));
    if (!g || !g->enabled() || g->destroy_pending()) continue;
    // Drops what was folded in so far: below a group of alpha 0.5, an ignoring group of 0.8 gives
    // 0.8, not 0.4.
    if (g->ignore_parent_groups) *this = GroupState{};
    alpha *= clamp01(g->alpha);
    interactable = interactable && g->interactable;
    blocks_raycasts = blocks_raycasts && g->blocks_raycasts;
  }
}

GroupState group_state_of(const Object& object) {
  // Walk up to the canvas, then fold downwards so ignore_parent_groups resets correctly.
  const Object* chain[64];
  int n = 0;
  for (const Object* o = &object; o && n < 64; o = o->parent()) {
    chain[n++] = o;
    // Checked after storing, so groups on the canvas's own object count too.
    if (o->get_component<Canvas>()) break;
  }
  GroupState s;
  for (int i = n - 1; i >= 0; --i) s.apply(*chain[i]);
  return s;
}

}  // namespace engine

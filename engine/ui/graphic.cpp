/*
 * Tints a graphic's colour; alpha is clamped and also takes the groups' alpha, unlike red, green
 * and blue.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/ui_tree.h"

namespace engine {

Color Graphic::final_color(const UiNode& node) const {
  return {color.r * transition_tint.r, color.g * transition_tint.g, color.b * transition_tint.b,
          clamp01(color.a) * clamp01(transition_tint.a) * node.groups.alpha};
}

}  // namespace engine

#pragma once
// Base of what an interface object shows (images, texts, on-screen sticks). A graphic with
// raycast_target set catches pointers over its rectangle: the nearest pointer handler on
// its object or above it gets them, and nothing behind it does.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class UiPainter;
struct UiNode;

// Anything that adds triangles when its object is drawn, in the object's component order.
class UiDrawable {
 public:
  virtual ~UiDrawable() = default;
  virtual void draw_ui(UiPainter& painter, const UiNode& node) = 0;
};

class Graphic : public Component, public UiDrawable {
 public:
  Color color = Color::white();
  bool raycast_target = true;

  static void fields(Fields<Graphic>& f) { f.add("color", &Graphic::color).add("raycast_target", &Graphic::raycast_target); }

  void set_color(Color c) { color = c; }
  void set_alpha(float a) { color.a = a; }

  // Set by a Selectable whose target this is (pressed or disabled tint); not a setting.
  Color transition_tint = Color::white();

  // The colour to draw with: own colour, transition tint and the groups' alpha.
  Color final_color(const UiNode& node) const;
};

}  // namespace engine

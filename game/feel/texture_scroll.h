#pragma once
// Slides the picture of a tiled sprite across it (water that flows, smoke that drifts).
// Drawing only.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class SpriteRenderer;
}

class TextureScroll : public engine::Component {
  TREADFIRE_COMPONENT(TextureScroll)
 public:
  engine::Vec2 m_speed{0, -0.25f};  // pictures per second

  static void fields(engine::Fields<TextureScroll>& f) { f.add("m_speed", &TextureScroll::m_speed); }

  void on_create() override;
  void update() override;

 private:
  engine::Weak<engine::SpriteRenderer> sprite_;
};

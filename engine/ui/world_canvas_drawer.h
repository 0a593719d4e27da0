#pragma once
// Lets the cameras draw a WORLD_SPACE canvas among the sprites: the canvas adds it to its
// own object when enabled. Not meant for data files.
#include "engine/render/drawable.h"

namespace engine {

class WorldCanvasDrawer : public Drawable {
  TREADFIRE_COMPONENT(WorldCanvasDrawer)
 public:
  bool world_bounds(WorldBounds& out) override;
  TextureHandle sort_texture() override { return {}; }
  void draw(DrawContext& context) override;
};

}  // namespace engine

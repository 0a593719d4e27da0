#pragma once
// Builds one frame's draw list: every active camera in ascending depth (its background,
// then what it sees sorted by sorting layer, order in layer and z, grouped by texture where
// that changes nothing, then its post-processing), then the screen layers on top.
// Keeps its scratch memory between frames.
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

class Drawable;
class RenderContext;
class ScreenLayer;

class FrameBuilder {
 public:
  void build(RenderContext& context, DrawList& list);

  struct Item {
    uint64_t rank = 0;     // sorting layer, then order in layer
    float z = 0;           // larger is farther: drawn first
    uint32_t texture = 0;  // groups equal ranks into batches
    uint64_t serial = 0;   // keeps the rest stable
    Drawable* drawable = nullptr;
    WorldBounds box;
    int layer = 0;
  };
  // Puts items into drawing order (exposed for tests).
  static void sort_items(std::vector<Item>& items);
  static uint64_t rank(int sorting_layer_order, int order_in_layer);

 private:
  std::vector<Camera*> cameras_;
  std::vector<Item> prepared_;  // every active drawable with something to draw
  std::vector<Item> visible_;   // those one camera sees, in drawing order
  std::vector<ScreenLayer*> layers_;
};

}  // namespace engine

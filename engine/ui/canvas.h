#pragma once
// The root of an interface tree: a reference resolution scaled to the screen, drawn over the
// cameras' pictures in ascending sort order. Canvas units have y up and the canvas centre
// at (0, 0); a 1280x720 reference shows x in -640..640 whatever the screen.
//
// A WORLD_SPACE canvas instead lies in the world at its object (its transform maps canvas
// units to world units, so a scale of 0.02 makes 50 units one world unit) and is drawn by
// the cameras among the sprites, by its sorting layer; its size is reference_resolution.
// Floating texts live on one. Pointers do not reach world canvases.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/screen_layer.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace engine {

enum class CanvasScaleMode { SCALE_WITH_SCREEN_SIZE, CONSTANT_PIXEL_SIZE };
enum class CanvasRenderMode { SCREEN_SPACE_OVERLAY, WORLD_SPACE };

struct DrawContext;
class UiPainter;

class Canvas : public Component, public ScreenLayer {
  TREADFIRE_COMPONENT(Canvas)
 public:
  CanvasRenderMode render_mode = CanvasRenderMode::SCREEN_SPACE_OVERLAY;
  CanvasScaleMode scale_mode = CanvasScaleMode::SCALE_WITH_SCREEN_SIZE;
  Vec2 reference_resolution{1280, 720};
  // 0 keeps the reference width on screen, 1 the height; between them a blend in log space.
  float match = 0.5f;
  int sort_order = 0;
  std::string sorting_layer = "Default";  // world space: among the sprites
  int order_in_layer = 0;

  static void fields(Fields<Canvas>& f) {
    f.add("render_mode", &Canvas::render_mode)
        .add("scale_mode", &Canvas::scale_mode)
        .add("reference_resolution", &Canvas::reference_resolution)
        .add("match", &Canvas::match)
        .add("sort_order", &Canvas::sort_order)
        .add("sorting_layer", &Canvas::sorting_layer)
        .add("order_in_layer", &Canvas::order_in_layer);
  }

  bool in_world() const { return render_mode == CanvasRenderMode::WORLD_SPACE; }

  // Screen pixels per canvas unit (of an overlay).
  float scale_factor(Vec2 screen) const;
  Vec2 canvas_size(Vec2 screen) const;
  // The canvas's own frame: its whole rectangle, centred on the origin.
  UiFrame root_frame(Vec2 screen) const;
  Vec2 canvas_to_screen(Vec2 p, Vec2 screen) const;
  Vec2 screen_to_canvas(Vec2 p, Vec2 screen) const;
  Rect canvas_to_screen(const Rect& r, Vec2 screen) const;

  void on_enable() override;
  void on_disable() override;
  int screen_order() const override { return sort_order; }
  void draw_screen(DrawList& list) override;
  // A world canvas through one camera.
  void draw_world(DrawContext& context);

 private:
  void draw_tree(UiPainter& painter, Vec2 screen);
  std::vector<UiNode> nodes_;  // scratch, kept between frames
};

}  // namespace engine

TREADFIRE_ENUM_NAMES(engine::CanvasRenderMode, {"SCREEN_SPACE_OVERLAY", engine::CanvasRenderMode::SCREEN_SPACE_OVERLAY},
                     {"WORLD_SPACE", engine::CanvasRenderMode::WORLD_SPACE})
TREADFIRE_ENUM_NAMES(engine::CanvasScaleMode, {"SCALE_WITH_SCREEN_SIZE", engine::CanvasScaleMode::SCALE_WITH_SCREEN_SIZE},
                     {"CONSTANT_PIXEL_SIZE", engine::CanvasScaleMode::CONSTANT_PIXEL_SIZE})

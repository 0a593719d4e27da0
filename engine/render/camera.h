#pragma once
// An orthographic 2D camera. It looks down the world's z axis from its object's position
// (rotation included) and shows the part of the screen given by its viewport rectangle, so
// two cameras with viewports side by side make a split screen.
//
// Screen positions are pixels with the origin at the bottom-left corner of the whole screen
// and y up (see draw_list.h). Viewport positions are 0..1 across the camera's own rectangle,
// (0, 0) at its bottom-left. World z passes through the conversions unchanged in meaning:
// screen_to_world gives the camera's z plus the screen point's z.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"

namespace engine {

class Runtime;

// A rectangle in 0..1 of the screen; data files write it [x, y, width, height].
struct ViewRect {
  float x = 0, y = 0, w = 1, h = 1;
  constexpr bool operator==(const ViewRect&) const = default;
};

template <>
struct FieldReader<ViewRect> {
  static constexpr const char* expected = "[x, y, width, height] in 0..1";
  static bool read(const DataValue& v, ViewRect& out, FieldContext&) {
    if (!v.is_array() || v.items.size() != 4) return false;
    for (auto& i : v.items)
      if (!i.is_number()) return false;
    out = {float(v.items[0].number()), float(v.items[1].number()), float(v.items[2].number()),
           float(v.items[3].number())};
    return true;
  }
};

struct WorldBounds {
  Vec2 min, max;
  bool overlaps(const WorldBounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

// A camera's mapping for one screen size, shared by the conversions and the drawing.
struct CameraView {
  Affine2 world_to_screen;
  Affine2 screen_to_world;
  ClipRect pixels;          // the viewport on the screen
  WorldBounds world;        // what the viewport shows (the box around it when rotated)
  float pixels_per_unit = 1;
  float z = 0;              // the camera's world z
};

class Camera : public Component {
  TREADFIRE_COMPONENT(Camera)
 public:
  float m_orthographic_size = 5;  // half the view's height, world units
  ViewRect m_viewport;            // part of the screen, 0..1 from the bottom-left
  Color m_background_color{0.19f, 0.3f, 0.47f, 1};
  bool m_clear = true;            // fill the viewport with the background first
  float m_depth = 0;              // cameras draw in ascending depth
  int m_culling_mask = -1;        // object layers drawn (bits of layers.h)

  static void fields(Fields<Camera>& f);

  // The camera tagged "MainCamera" that is active, else the active one of least depth.
  static Camera* main(Runtime& runtime);

  float orthographic_size() const { return m_orthographic_size; }
  void set_orthographic_size(float size) { m_orthographic_size = size; }
  const ViewRect& viewport() const { return m_viewport; }
  void set_viewport(const ViewRect& rect) { m_viewport = rect; }

  // Pixel rectangle and size of the viewport on the current screen.
  ClipRect pixel_rect() const;
  int pixel_width() const { return pixel_rect().w; }
  int pixel_height() const { return pixel_rect().h; }
  float aspect() const;

  Vec3 world_to_screen(Vec3 world) const;
  Vec3 screen_to_world(Vec3 screen) const;
  Vec3 world_to_viewport(Vec3 world) const;
  Vec3 viewport_to_world(Vec3 viewport) const;
  Vec3 screen_to_viewport(Vec3 screen) const;
  Vec3 viewport_to_screen(Vec3 viewport) const;

  // The mapping for the current screen (RenderContext::screen_width/height) or a given one.
  CameraView view() const;
  CameraView view(int screen_width, int screen_height) const;
  // The mapping the picture is drawn with: view() moved by the draw offset (world units).
  // Only drawing uses it; what the camera sees for the game (sees(), conversions) does not.
  CameraView draw_view(int screen_width, int screen_height) const;
  Vec2 draw_offset() const { return draw_offset_; }
  void set_draw_offset(Vec2 world_units) { draw_offset_ = world_units; }
  // Whether a world box is inside what the camera shows and on one of its layers.
  bool sees(const WorldBounds& box, int object_layer) const;

  void on_enable() override;
  void on_disable() override;

 private:
  Vec2 draw_offset_;
};

// offset: world units the picture moves by.
CameraView make_camera_view(const Camera& camera, int screen_width, int screen_height, Vec2 offset = {});

}  // namespace engine

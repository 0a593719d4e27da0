#pragma once
// Draws interface pieces given in canvas units into the frame's DrawList, through the
// canvas's mapping to screen pixels (a scale for overlays, the camera's view for canvases
// placed in the world).
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"

namespace engine {

class SpriteAtlas;
class TextureRegistry;

class UiPainter {
 public:
  UiPainter(DrawList& list, SpriteAtlas& atlas, TextureRegistry& textures, const Affine2& canvas_to_screen);

  DrawList& list() { return list_; }
  SpriteAtlas& atlas() { return atlas_; }
  TextureRegistry& textures() { return textures_; }
  Vec2 screen() const { return {float(list_.width()), float(list_.height())}; }
  // Screen pixels per canvas unit.
  float scale() const { return scale_; }
  // The screen box around a canvas rectangle.
  Rect to_screen(const Rect& canvas_rect) const;
  Vec2 to_screen(Vec2 canvas_point) const { return map_.apply(canvas_point); }

  // A rectangle in canvas units (turned with the canvas when it is turned): a piece of a
  // texture (uv as in DrawList::add_rect) or a plain colour when the texture is empty.
  void rect(const Rect& canvas_rect, Color color, TextureHandle texture = {}, const RectF& uv = {0, 0, 1, 1});
  // An upright rectangle in screen pixels.
  void screen_rect(const Rect& pixels, Color color, TextureHandle texture = {}, const RectF& uv = {0, 0, 1, 1});

 private:
  DrawList& list_;
  SpriteAtlas& atlas_;
  TextureRegistry& textures_;
  Affine2 map_;
  float scale_;
};

}  // namespace engine

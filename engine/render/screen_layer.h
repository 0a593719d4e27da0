#pragma once
// Something drawn over the cameras' pictures in screen pixels: the interface canvases. A
// layer adds itself to the RenderContext while it is enabled; each frame, after every
// camera has drawn, the layers draw in ascending screen_order() (ties in the order they were
// added) into the same DrawList, so later layers cover earlier ones.
namespace engine {

class DrawList;

class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual int screen_order() const { return 0; }
  // The list's clip and blend are the defaults on entry; restore them before returning.
  virtual void draw_screen(DrawList& list) = 0;
};

}  // namespace engine

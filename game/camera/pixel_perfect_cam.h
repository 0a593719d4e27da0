#pragma once
// A simple pixel-locked follower for a camera of its own object: picks the largest whole
// enlargement of a target resolution that fits the screen and keeps the camera on that
// pixel grid over its follow target. An alternative to the level rig for plain scenes.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class Camera;
}

class PixelPerfectCam : public engine::Component {
  TREADFIRE_COMPONENT(PixelPerfectCam)
 public:
  engine::Vec2 targetViewportSizeInPixels{480, 320};
  bool lockToPixels = true;  // kept for older scenes; the follow always locks
  float pixelsPerUnit = 32;
  engine::ObjectRef followTarget;
  engine::Weak<engine::Camera> _camera;
  float _pixelLockedPPU = 32;
  engine::Vec2 _winSize;

  void on_start() override;
  void update() override;

  static void fields(engine::Fields<PixelPerfectCam>& f) {
    f.add("targetViewportSizeInPixels", &PixelPerfectCam::targetViewportSizeInPixels)
        .add("lockToPixels", &PixelPerfectCam::lockToPixels)
        .add("pixelsPerUnit", &PixelPerfectCam::pixelsPerUnit)
        .add("followTarget", &PixelPerfectCam::followTarget);
  }

 private:
  void resize();
  engine::Vec2 screen_size() const;
};

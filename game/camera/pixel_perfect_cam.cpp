/*
 * Sizes the camera so that the target resolution is enlarged by a whole number, then holds it over
 * the follow target on the matching pixel grid. resize() sets both the size and _pixelLockedPPU;
 * on_start calls it first, and update() calls it again when the screen size changes, before
 * rounding the position with that grid.
 */
#include "game/camera/pixel_perfect_cam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "game/camera/pixel_grid.h"

void PixelPerfectCam::on_start() {
  if (auto* camera = object().get_component<engine::Camera>()) _camera = camera->weak_self<engine::Camera>();
  if (!_camera) {
    engine::log("No camera for pixel perfect cam to use");
    return;
  }
  resize();  // cameras here are always orthographic
}

engine::Vec2 PixelPerfectCam::screen_size() const {
  engine::RenderContext& ctx = engine::RenderContext::of(runtime());
  return {float(ctx.screen_width()), float(ctx.screen_height())};
}

void PixelPerfectCam::resize() {
  engine::Camera* camera = _camera.get();
  if (!camera) return;
  const engine::Vec2 screen = screen_size();
  // With the default 480x320 target on a 1920x1080 screen, the fit of 3.375 gives scale 3. Half
  // the height, 540, becomes 180 and then 180 / 32 = 5.625 units, on a grid of 96 pixels per unit.
  const double fit = std::min(double(screen.x) / double(targetViewportSizeInPixels.x),
                              double(screen.y) / double(targetViewportSizeInPixels.y));
  // A target of zero or less pixels fits any number of times: take the screen as it is.
  const int scale = std::isfinite(fit) && fit >= 1 ? int(std::min(std::floor(fit), 1e6)) : 1;
  if (pixelsPerUnit > 0) camera->set_orthographic_size(float((int(screen.y) / 2) / scale) / pixelsPerUnit);
  else
    engine::log_once("PixelPerfectCam:" + object().name(),
                     "PixelPerfectCam on '" + object().name() + "': pixelsPerUnit should be above 0; size left as it is");
  // If pixelsPerUnit is 0 or less, so is the grid, and round_to_grid then passes positions through
  // unrounded.
  _pixelLockedPPU = pixelsPerUnit * float(scale);
  _winSize = screen;
}

void PixelPerfectCam::update() {
  if (screen_size() != _winSize) resize();
  engine::Camera* camera = _camera.get();
  engine::Object* target = followTarget.get();
  if (!camera || !target) return;
  const engine::Vec3 at = target->position();
  engine::Object& cam = camera->object();
  cam.set_position(engine::Vec3{camera_grid::round_to_grid(at.x, _pixelLockedPPU),
                                camera_grid::round_to_grid(at.y, _pixelLockedPPU), cam.position().z});
}

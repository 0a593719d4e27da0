#pragma once
// The drawing state of a runtime, kept across scene loads: the sprite atlas, the textures,
// the screen size, and what is registered to draw (cameras, drawables, screen layers).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_registry.h"

namespace engine {

struct AnimatorController;
class Camera;
class Drawable;
class Runtime;
class ScreenLayer;

struct FrameStats {
  int cameras = 0;
  int drawables_seen = 0;   // registered and active
  int drawables_drawn = 0;  // after culling, summed over cameras
  std::size_t triangles = 0;
  std::size_t batches = 0;
};

class RenderContext : public Component {
  TREADFIRE_COMPONENT(RenderContext)
 public:
  // Created on first use.
  static RenderContext& of(Runtime& runtime);
  // Null when it does not exist (yet, or any more): for unregistering during teardown.
  static RenderContext* find(Runtime& runtime);

  TextureRegistry& textures() { return textures_; }
  // Loads the build's sprite index (assets/atlas/sprites.json under the asset roots) on
  // first use; a missing index is logged once and leaves the atlas empty.
  SpriteAtlas& atlas();
  // Adds another index (tests, mods); true when the file was read.
  bool load_atlas(const std::string& index_file);

  // An animation controller asset by resource path, parsed once; null when missing or
  // unreadable (logged once, naming the file and each fault).
  std::shared_ptr<const AnimatorController> animator_controller(std::string_view path);

  // The screen in pixels: the window's drawable size, or the offscreen frame's.
  int screen_width() const { return screen_width_; }
  int screen_height() const { return screen_height_; }
  void set_screen_size(int width, int height);

  void add_camera(Camera* camera);
  void remove_camera(Camera* camera);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  void add_drawable(Drawable* drawable);
  void remove_drawable(Drawable* drawable);
  const std::vector<Drawable*>& drawables() const { return drawables_; }
  void add_screen_layer(ScreenLayer* layer);
  void remove_screen_layer(ScreenLayer* layer);
  const std::vector<ScreenLayer*>& screen_layers() const { return screen_layers_; }

  FrameStats& stats() { return stats_; }

 private:
  TextureRegistry textures_;
  SpriteAtlas atlas_;
  bool atlas_tried_ = false;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  int screen_width_ = 1280, screen_height_ = 720;
  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;  // each knows its slot, so removal is O(1)
  uint64_t next_serial_ = 0;
  std::vector<ScreenLayer*> screen_layers_;
  FrameStats stats_;
};

}  // namespace engine

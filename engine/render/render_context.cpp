/*
 * Holds what a runtime draws from: registered cameras, drawables and screen layers, and assets
 * loaded on demand. The registered pointers are not owned, so each object must be removed before
 * it is destroyed. Parsing a controller asks for the atlas, so animator_controller can trigger the
 * atlas load.
 */
#include "engine/render/render_context.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/data_value.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen_layer.h"

namespace engine {

RenderContext& RenderContext::of(Runtime& runtime) { return runtime.single_instance<RenderContext>(); }

RenderContext* RenderContext::find(Runtime& runtime) {
  return runtime.has_single_instance<RenderContext>() ? &runtime.single_instance<RenderContext>() : nullptr;
}

SpriteAtlas& RenderContext::atlas() {
  if (!atlas_tried_) {
    // Set before the search, so a failed load is not repeated on every call.
    atlas_tried_ = true;
    if (auto file = runtime().assets().find_file("atlas/sprites", {".json"}))
      atlas_.load(*file, textures_);
    else
      log_once("render:no atlas", "no sprite index (atlas/sprites.json) under the asset folders: sprites draw nothing");
    // Pictures made from the level maps have an atlas of their own (a map change repacks only it).
    if (auto file = runtime().assets().find_file("atlas_levels/sprites", {".json"})) atlas_.load(*file, textures_);
  }
  return atlas_;
}

bool RenderContext::load_atlas(const std::string& index_file) {
  // Calling this before atlas() keeps the default indexes from being loaded at all; calling it
  // afterwards adds to them.
  atlas_tried_ = true;
  return atlas_.load(index_file, textures_);
}

std::shared_ptr<const AnimatorController> RenderContext::animator_controller(std::string_view path) {
  if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
  std::shared_ptr<const AnimatorController> result;
  auto file = runtime().assets().find_file(path, {".json"});
  if (!file) {
    log("animation controller '" + std::string(path) + "': no such asset");
  } else {
    DataValue data;
    std::string error;
    if (!parse_json_file(*file, data, error)) {
      log(*file + ": " + error);
    } else {
      std::vector<std::string> errors;
      result = parse_animator_controller(data, std::string(path), &atlas(), errors);
      for (const std::string& e : errors) log(*file + ": " + e);
    }
  }
  // Null is stored too, so a missing or unreadable file is searched for and logged once.
  controllers_.emplace(std::string(path), result);
  return result;
}

void RenderContext::set_screen_size(int width, int height) {
  // Clamped to 1, so a 0 x 0 size cannot cause a division by zero in code that divides by it.
  screen_width_ = std::max(1, width);
  screen_height_ = std::max(1, height);
}

void RenderContext::add_camera(Camera* camera) {
  if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void RenderContext::remove_camera(Camera* camera) {
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

void RenderContext::add_drawable(Drawable* drawable) {
  if (drawable->slot_ >= 0) return;
  drawable->slot_ = int(drawables_.size());
  // Serials keep the order of adding, which slots lose when remove_drawable moves entries.
  drawable->serial_ = next_serial_++;
  drawables_.push_back(drawable);
}

void RenderContext::remove_drawable(Drawable* drawable) {
  int slot = drawable->slot_;
  if (slot < 0 || std::size_t(slot) >= drawables_.size() || drawables_[std::size_t(slot)] != drawable) return;
  // The last entry fills the gap: of slots 0 to 4, removing 1 moves 4 to 1. If the drawable is
  // itself last, its slot is rewritten here, so the -1 must be stored after that.
  Drawable* last = drawables_.back();
  drawables_[std::size_t(slot)] = last;
  last->slot_ = slot;
  drawables_.pop_back();
  drawable->slot_ = -1;
}

void RenderContext::add_screen_layer(ScreenLayer* layer) {
  if (std::find(screen_layers_.begin(), screen_layers_.end(), layer) == screen_layers_.end())
    screen_layers_.push_back(layer);
}

void RenderContext::remove_screen_layer(ScreenLayer* layer) {
  screen_layers_.erase(std::remove(screen_layers_.begin(), screen_layers_.end(), layer), screen_layers_.end());
}

}  // namespace engine

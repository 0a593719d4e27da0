/*
 * Keeps file and dynamic textures in one table keyed by ids that count up from 1. A second map
 * leads from file name to id, and a non-empty file name is what marks an entry as closed to pixel
 * access. Changes raise an entry's version, while released handles queue until take_released()
 * collects them.
 */
#include "engine/render/texture_registry.h"

#include <algorithm>

namespace engine {

TextureRegistry::TextureRegistry() {
  static uint64_t next_instance = 1;
  instance_id_ = next_instance++;
}

TextureHandle TextureRegistry::add_file(std::string_view file, int width, int height) {
  std::string key(file);
  // A known file keeps its first width and height; the new ones are ignored.
  if (auto it = by_file_.find(key); it != by_file_.end()) return {it->second};
  uint32_t id = next_id_++;
  Entry& e = entries_[id];
  e.file = key;
  e.width = width;
  e.height = height;
  by_file_.emplace(std::move(key), id);
  return {id};
}

TextureHandle TextureRegistry::create(int width, int height) {
  uint32_t id = next_id_++;
  Entry& e = entries_[id];
  e.width = std::max(0, width);
  e.height = std::max(0, height);
  e.pixels.assign(std::size_t(e.width) * std::size_t(e.height), Rgba8{255, 255, 255, 0});
  return {id};
}

void TextureRegistry::set_pixels(TextureHandle texture, int width, int height, const Rgba8* pixels) {
  auto it = entries_.find(texture.id);
  // Unknown handles and file textures are left untouched.
  if (it == entries_.end() || !it->second.file.empty()) return;
  Entry& e = it->second;
  e.width = std::max(0, width);
  e.height = std::max(0, height);
  e.pixels.assign(pixels, pixels + std::size_t(e.width) * std::size_t(e.height));
  ++e.version;
}

// The pointer holds until set_pixels() or release() on this texture; adding other textures does
// not move the buffer.
Rgba8* TextureRegistry::pixels(TextureHandle texture) {
  auto it = entries_.find(texture.id);
  if (it == entries_.end() || !it->second.file.empty()) return nullptr;
  return it->second.pixels.data();
}

void TextureRegistry::mark_changed(TextureHandle texture) {
  if (auto it = entries_.find(texture.id); it != entries_.end()) ++it->second.version;
}

void TextureRegistry::release(TextureHandle texture) {
  auto it = entries_.find(texture.id);
  if (it == entries_.end()) return;
  // Forgetting the name makes a later add_file() create a fresh id instead of returning the dead
  // one.
  if (!it->second.file.empty()) by_file_.erase(it->second.file);
  entries_.erase(it);
  released_.push_back(texture);
}

const TextureRegistry::Entry* TextureRegistry::find(TextureHandle texture) const {
  auto it = entries_.find(texture.id);
  return it == entries_.end() ? nullptr : &it->second;
}

void TextureRegistry::take_released(std::vector<TextureHandle>& out) {
  // Appends, so handles already in out stay.
  out.insert(out.end(), released_.begin(), released_.end());
  released_.clear();
}

}  // namespace engine

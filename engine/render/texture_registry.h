#pragma once
// Every texture a frame may name by handle. Atlas pages are PNG files the backend loads when
// first drawn; dynamic textures (rendered text, generated masks) keep their pixels here and
// the backend uploads them again whenever their version changes. Without a backend (tests,
// headless runs) the registry is only bookkeeping.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class TextureRegistry {
 public:
  TextureRegistry();
  // Unique among all registries of the process, so a backend serving several runtimes
  // (tests) never mixes up their handles.
  uint64_t instance_id() const { return instance_id_; }

  struct Entry {
    std::string file;           // atlas page picture; empty for a dynamic texture
    int width = 0, height = 0;  // pixels (for a file: as its index says, until loaded)
    std::vector<Rgba8> pixels;  // dynamic textures: rows from the top, width * height
    uint32_t version = 1;       // bumped by every change of a dynamic texture
    bool linear_filter = true;  // false: nearest pixel (pixel-exact interface art)
  };

  // The same file always gives the same handle.
  TextureHandle add_file(std::string_view file, int width = 0, int height = 0);
  // A dynamic texture, transparent until written.
  TextureHandle create(int width, int height);
  // Replaces size and pixels (rows from the top) of a dynamic texture.
  void set_pixels(TextureHandle texture, int width, int height, const Rgba8* pixels);
  // Write access to a dynamic texture's pixels; call mark_changed when done.
  Rgba8* pixels(TextureHandle texture);
  void mark_changed(TextureHandle texture);
  // Frees it; the handle is never given out again. Unknown handles do nothing.
  void release(TextureHandle texture);

  const Entry* find(TextureHandle texture) const;
  // Handles released since the last call (the backend frees what it uploaded for them).
  void take_released(std::vector<TextureHandle>& out);
  std::size_t size() const { return entries_.size(); }

 private:
  uint64_t instance_id_;
  uint32_t next_id_ = 1;
  std::unordered_map<uint32_t, Entry> entries_;
  std::unordered_map<std::string, uint32_t> by_file_;
  std::vector<TextureHandle> released_;
};

}  // namespace engine

#pragma once
// One frame's drawing, as the backend consumes it: batches of textured, coloured triangles in
// screen pixels, drawn in the order they were added. The world pass (cameras) fills it first,
// the interface layers after, so whatever is added later is drawn on top.
//
// Coordinates are screen pixels, the one screen convention of the engine (cameras, the
// pointer of VirtualInput, interface layout all use it): the origin is the bottom-left corner
// of the frame, x grows to the right, y grows upwards, the frame is width() x height() pixels.
// Texture coordinates are 0..1 over the whole texture (atlas page or dynamic texture), with
// v = 0 at the first (top) row of the picture as stored. Colours multiply the texture; with
// no texture the triangles are filled with the vertex colour. Blending is straight alpha
// (source over) unless a batch asks for additive.
//
// Adding geometry never reorders anything: a batch is extended only when the texture, clip
// and blend of the new triangles equal those of the last batch. So group by texture yourself
// (draw everything of one atlas page together) where order does not matter.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A texture known to the frame: an atlas page or a dynamic texture (rendered text, a
// generated mask). 0 is "no texture". Handles come from TextureRegistry.
struct TextureHandle {
  uint32_t id = 0;
  constexpr explicit operator bool() const { return id != 0; }
  constexpr bool operator==(const TextureHandle&) const = default;
};

// 8-bit straight-alpha colour, as vertices carry it.
struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
};
Rgba8 to_rgba8(Color c);  // clamps each channel to 0..1 first

// The backend's vertex layout (SDL_Vertex), so batches go to it in one copy.
struct DrawVertex {
  Vec2 position;  // screen pixels, y up
  Rgba8 color;
  Vec2 uv;        // 0..1 over the texture
};

// A rectangle of screen pixels (x, y its bottom-left corner); an empty one (w or h <= 0)
// clips everything away.
struct ClipRect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const ClipRect&) const = default;
  bool empty() const { return w <= 0 || h <= 0; }
  ClipRect intersect(const ClipRect& o) const;
};

enum class BlendMode : uint8_t { Alpha, Additive };

// A run of triangles with one texture, clip and blend. Indices are relative to first_vertex.
struct DrawBatch {
  TextureHandle texture;
  ClipRect clip;
  BlendMode blend = BlendMode::Alpha;
  uint32_t first_vertex = 0;
  uint32_t vertex_count = 0;
  uint32_t first_index = 0;
  uint32_t index_count = 0;
};

// Axis-aligned rectangle: in screen pixels (x, y the bottom-left corner) or in texture
// coordinates (x, y the corner with the smallest u and v, i.e. the top-left of the picture).
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
};

class DrawList {
 public:
  // Starts a frame of the given size in pixels; the clip is the whole frame. Keeps the memory.
  void reset(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Clip rectangles nest: a pushed one is intersected with the current one.
  void push_clip(ClipRect rect);
  void pop_clip();
  const ClipRect& clip() const { return clip_stack_.back(); }

  void set_blend(BlendMode blend) { blend_ = blend; }
  BlendMode blend() const { return blend_; }

  // Room for vertex_count vertices and index_count indices in the batch of this texture
  // (a new batch unless the last one matches). Write the vertices, then the indices
  // relative to *base (the batch's vertex count before this call). Pointers stay valid
  // until the next call that adds geometry.
  struct Reservation {
    DrawVertex* vertices;
    uint32_t* indices;
    uint32_t base;
  };
  Reservation reserve(TextureHandle texture, uint32_t vertex_count, uint32_t index_count);

  // Two triangles 0-1-2 and 0-2-3 of the corners given in drawing order.
  void add_quad(TextureHandle texture, const DrawVertex corners[4]);
  // An axis-aligned rectangle with a piece of a texture (uv: the picture's top-left piece
  // lands on the rectangle's top-left corner) or a plain colour.
  void add_rect(const RectF& rect, Rgba8 color, TextureHandle texture = {}, const RectF& uv = {0, 0, 1, 1});
  // Arbitrary triangles (indices relative to the given vertices).
  void add_triangles(TextureHandle texture, const DrawVertex* vertices, uint32_t vertex_count,
                     const uint32_t* indices, uint32_t index_count);

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }
  std::size_t triangle_count() const { return indices_.size() / 3; }

 private:
  DrawBatch& batch_for(TextureHandle texture);

  int width_ = 0, height_ = 0;
  BlendMode blend_ = BlendMode::Alpha;
  std::vector<ClipRect> clip_stack_{ClipRect{}};
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<DrawBatch> batches_;
};

}  // namespace engine

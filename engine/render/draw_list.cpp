/*
 * Collects a frame's triangles in shared vertex, index and batch arrays, opening a new batch when
 * texture, clip or blend differs from the last one. Until reset runs, the clip is an empty
 * rectangle and the add functions draw nothing. Those functions go through reserve, which picks
 * the batch and grows the arrays, and then fill the returned space with indices counted from the
 * batch's own first vertex.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

Rgba8 to_rgba8(Color c) {
  // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, while 1.0 gives 255.5 and
  // truncates to 255.
  auto channel = [](float v) { return uint8_t(clamp01(v) * 255.0f + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

ClipRect ClipRect::intersect(const ClipRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  // Rectangles that do not meet get size 0 instead of a negative one. For example, x 0, w 100
  // against x 80, w 50 gives x 80, w 20.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DrawList::reset(int width, int height) {
  width_ = width;
  height_ = height;
  blend_ = BlendMode::Alpha;
  clip_stack_.clear();
  clip_stack_.push_back({0, 0, width, height});
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void DrawList::push_clip(ClipRect rect) { clip_stack_.push_back(clip_stack_.back().intersect(rect)); }

void DrawList::pop_clip() {
  // The frame's own clip stays at the bottom, whatever a caller gets wrong.
  if (clip_stack_.size() > 1) clip_stack_.pop_back();
}

DrawBatch& DrawList::batch_for(TextureHandle texture) {
  const ClipRect& c = clip_stack_.back();
  if (!batches_.empty()) {
    DrawBatch& last = batches_.back();
    if (last.texture == texture && last.clip == c && last.blend == blend_) return last;
  }
  DrawBatch b;
  b.texture = texture;
  b.clip = c;
  b.blend = blend_;
  // The batch starts where the arrays end now, so these sizes must be read before reserve grows
  // them.
  b.first_vertex = uint32_t(vertices_.size());
  b.first_index = uint32_t(indices_.size());
  batches_.push_back(b);
  return batches_.back();
}

DrawList::Reservation DrawList::reserve(TextureHandle texture, uint32_t vertex_count, uint32_t index_count) {
  DrawBatch& b = batch_for(texture);
  uint32_t base = b.vertex_count;
  std::size_t v0 = vertices_.size(), i0 = indices_.size();
  // Both arrays grow before any pointer is taken, since a resize can move them.
  vertices_.resize(v0 + vertex_count);
  indices_.resize(i0 + index_count);
  b.vertex_count += vertex_count;
  b.index_count += index_count;
  return {vertices_.data() + v0, indices_.data() + i0, base};
}

void DrawList::add_quad(TextureHandle texture, const DrawVertex corners[4]) {
  if (clip().empty()) return;
  Reservation r = reserve(texture, 4, 6);
  std::copy(corners, corners + 4, r.vertices);
  const uint32_t b = r.base;
  uint32_t* i = r.indices;
  i[0] = b, i[1] = b + 1, i[2] = b + 2, i[3] = b, i[4] = b + 2, i[5] = b + 3;
}

void DrawList::add_rect(const RectF& rect, Rgba8 color, TextureHandle texture, const RectF& uv) {
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.w, y1 = rect.y + rect.h;
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
  // Screen y grows upwards and texture v downwards: the rectangle's top gets v0.
  const DrawVertex corners[4] = {
      {{x0, y1}, color, {u0, v0}},
      {{x1, y1}, color, {u1, v0}},
      {{x1, y0}, color, {u1, v1}},
      {{x0, y0}, color, {u0, v1}},
  };
  add_quad(texture, corners);
}

void DrawList::add_triangles(TextureHandle texture, const DrawVertex* vertices, uint32_t vertex_count,
                             const uint32_t* indices, uint32_t index_count) {
  if (clip().empty() || vertex_count == 0 || index_count == 0) return;
  Reservation r = reserve(texture, vertex_count, index_count);
  std::copy(vertices, vertices + vertex_count, r.vertices);
  // With 4 vertices already in the batch, a caller's index 2 is stored as 6.
  for (uint32_t k = 0; k < index_count; ++k) r.indices[k] = r.base + indices[k];
}

}  // namespace engine

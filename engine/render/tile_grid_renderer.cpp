/*
 * Draws a grid whose cells hold 1-based palette numbers. A draw first turns palette paths into
 * atlas entries, then narrows the grid to the cells inside the view and emits quads for those that
 * have a sprite. Changing the grid or palette through the setters only clears resolved_once_, so
 * the lookup waits for the next draw. Rows grow downwards while world y grows upwards, hence the
 * negated y values throughout.
 */
#include "engine/render/tile_grid_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/affine.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_geometry.h"

namespace engine {

void TileGridRenderer::fields(Fields<TileGridRenderer>& f) {
  f.inherit<Drawable>()
      .add("m_width", &TileGridRenderer::m_width)
      .add("m_height", &TileGridRenderer::m_height)
      .add("m_cell_size", &TileGridRenderer::m_cell_size)
      .add("m_palette", &TileGridRenderer::m_palette)
      .add("m_cells", &TileGridRenderer::m_cells)
      .add("m_opacity", &TileGridRenderer::m_opacity)
      .add("m_extend_edges", &TileGridRenderer::m_extend_edges);
}

void TileGridRenderer::set_grid(int width, int height, Vec2 cell_size, std::vector<std::string> palette,
                                std::vector<uint16_t> cells, std::vector<uint8_t> flips) {
  m_width = std::max(0, width);
  m_height = std::max(0, height);
  m_cell_size = cell_size;
  m_palette = std::move(palette);
  m_cells = std::move(cells);
  m_flips = std::move(flips);
  resolved_once_ = false;
}

// The index counts from 0, so entry 0 is what cells of value 1 draw. An index past the end is
// ignored.
void TileGridRenderer::set_palette_entry(std::size_t index, std::string sprite) {
  if (index >= m_palette.size()) return;
  m_palette[index] = std::move(sprite);
  resolved_once_ = false;
}

void TileGridRenderer::resolve(SpriteAtlas& atlas) {
  // The size test also catches a palette that grew or shrank without going through the setters.
  if (resolved_once_ && resolved_.size() == m_palette.size()) return;
  resolved_.assign(m_palette.size(), nullptr);
  for (std::size_t i = 0; i < m_palette.size(); ++i) resolved_[i] = atlas.find(m_palette[i]);
  resolved_once_ = true;
}

bool TileGridRenderer::world_bounds(WorldBounds& out) {
  if (m_width <= 0 || m_height <= 0 || m_opacity <= 0) return false;
  // The object is the top-left corner, so 10 x 5 cells of size 1 span (0, -5) to (10, 0) locally.
  Vec2 lo{0, -m_height * m_cell_size.y}, hi{m_width * m_cell_size.x, 0};
  bounds_of_rect(world_affine(object()), lo, hi, out.min, out.max);
  if (m_extend_edges) {
    constexpr float kReach = 1e4f;  // any view
    out.min = out.min - Vec2{kReach, kReach};
    out.max = out.max + Vec2{kReach, kReach};
  }
  return true;
}

// Takes the first palette entry that was found. Entries are filled in by draw(), so the handle is
// empty before the first one.
TextureHandle TileGridRenderer::sort_texture() {
  for (const SpriteInfo* s : resolved_)
    if (s) return s->texture;
  return {};
}

bool TileGridRenderer::visible_cells(const WorldBounds& world, int& x0, int& y0, int& x1, int& y1) const {
  if (m_width <= 0 || m_height <= 0 || m_cell_size.x <= 0 || m_cell_size.y <= 0) return false;
  // Tile layers are not rotated: the world box maps to cells through position and scale.
  Vec2 origin = object().position().xy();
  Vec2 scale = object().lossy_scale();
  float cw = m_cell_size.x * std::fabs(scale.x), ch = m_cell_size.y * std::fabs(scale.y);
  if (cw <= 0 || ch <= 0) return false;
  // Floors of far-off boxes stay in int range; a view is never this wide.
  auto cell_floor = [](float v) { return int(std::floor(clampf(v, -1e6f, 1e6f))); };
  x0 = cell_floor((world.min.x - origin.x) / cw);
  x1 = cell_floor((world.max.x - origin.x) / cw) + 1;
  // The top of the box gives the first row, so max.y comes first. With the origin at 0 and cells
  // of size 1, y from -3.5 to -1.2 gives y0 = 1 and y1 = 4, which is rows 1 to 3.
  y0 = cell_floor((origin.y - world.max.y) / ch);
  y1 = cell_floor((origin.y - world.min.y) / ch) + 1;
  if (m_extend_edges) {
    constexpr int kMaxExtra = 256;  // cells beyond each edge
    // Here the range may go below 0 or past the grid, so callers must clamp before indexing cells.
    // The limit bounds how many repeated cells a wide view can cost.
    x0 = std::max(-kMaxExtra, x0), y0 = std::max(-kMaxExtra, y0);
    x1 = std::min(m_width + kMaxExtra, x1), y1 = std::min(m_height + kMaxExtra, y1);
  } else {
    x0 = std::max(0, x0), y0 = std::max(0, y0);
    x1 = std::min(m_width, x1), y1 = std::min(m_height, y1);
  }
  return x0 < x1 && y0 < y1;
}

void TileGridRenderer::draw(DrawContext& ctx) {
  resolve(ctx.atlas);
  int x0, y0, x1, y1;
  if (!visible_cells(ctx.view.world, x0, y0, x1, y1)) return;
  Affine2 to_screen = ctx.view.world_to_screen * world_affine(object());
  Rgba8 color = to_rgba8(Color{1, 1, 1, m_opacity});
  // A cell array shorter than the grid counts as empty past its end.
  std::size_t cells = std::min(m_cells.size(), std::size_t(m_width) * std::size_t(m_height));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Cells outside the grid borrow the nearest edge cell: x = -3 reads column 0. Inside it the
      // clamp changes nothing.
      const int cx = std::clamp(x, 0, m_width - 1), cy = std::clamp(y, 0, m_height - 1);
      std::size_t i = std::size_t(cy) * std::size_t(m_width) + std::size_t(cx);
      if (i >= cells) continue;
      uint16_t v = m_cells[i];
      if (v == 0 || v > resolved_.size() || !resolved_[v - 1]) continue;
      SpriteQuadSpec spec;
      spec.sprite = resolved_[v - 1];
      spec.size = m_cell_size;
      spec.color = color;
      if (i < m_flips.size()) {
        spec.flip_x = (m_flips[i] & kFlipX) != 0;
        spec.flip_y = (m_flips[i] & kFlipY) != 0;
      }
      // Uses x and y rather than the clamped pair, so a repeated edge cell lands in its own place.
      // Cell (2, 1) of size 1 is centred at (2.5, -1.5).
      Vec2 centre{(x + 0.5f) * m_cell_size.x, -(y + 0.5f) * m_cell_size.y};
      emit_sprite_quads(ctx.list, to_screen * Affine2::trs(centre, 0, {1, 1}), spec);
    }
  }
}

}  // namespace engine

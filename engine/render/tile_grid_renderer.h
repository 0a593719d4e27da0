#pragma once
// Draws a grid of atlas sprites (a level's tile layer). Its object sits at the grid's top-left
// corner; cell (0, 0) is the top-left cell and rows run downwards. Only the cells a camera
// sees are emitted, so a large map costs what is on screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

struct SpriteInfo;

class TileGridRenderer : public Drawable {
  TREADFIRE_COMPONENT(TileGridRenderer)
 public:
  enum CellFlip : uint8_t { kFlipX = 1, kFlipY = 2 };

  int m_width = 0, m_height = 0;       // cells
  Vec2 m_cell_size{1, 1};              // world units
  std::vector<std::string> m_palette;  // sprite resource paths; cell value i draws m_palette[i - 1]
  std::vector<uint16_t> m_cells;       // row by row from the top; 0 is empty
  std::vector<uint8_t> m_flips;        // per cell, CellFlip bits (may be empty)
  float m_opacity = 1;
  // Beyond the grid, repeat its outermost cells, so that a view wider than the map shows the
  // map's own border (its ring of trees, say) instead of an empty background.
  bool m_extend_edges = false;

  static void fields(Fields<TileGridRenderer>& f);

  // Fills the grid; cell values index the palette from 1.
  void set_grid(int width, int height, Vec2 cell_size, std::vector<std::string> palette,
                std::vector<uint16_t> cells, std::vector<uint8_t> flips = {});

  // Swaps the sprite one palette entry draws (a tile animation's next frame).
  void set_palette_entry(std::size_t index, std::string sprite);

  bool world_bounds(WorldBounds& out) override;
  TextureHandle sort_texture() override;
  void draw(DrawContext& ctx) override;

  // Cells of the grid that lie in the world box, as [x0, x1) x [y0, y1); false when none.
  bool visible_cells(const WorldBounds& world, int& x0, int& y0, int& x1, int& y1) const;

 private:
  void resolve(SpriteAtlas& atlas);
  std::vector<const SpriteInfo*> resolved_;
  bool resolved_once_ = false;
};

}  // namespace engine

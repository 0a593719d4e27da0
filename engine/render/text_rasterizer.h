#pragma once
// Turns a line of UTF-8 text into pixels, for the interface's text widgets: they put the
// picture into a dynamic texture (TextureRegistry) and draw it through the DrawList. The SDL
// backend supplies the real one (SDL_ttf) and installs its factory when make_platform() is
// called, headless too (no window is needed for text). make_text_rasterizer() gives null until
// a factory is installed; a test that needs real text calls make_platform() first.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

struct TextImage {
  int width = 0, height = 0;  // pixels; height is the font's line height
  int ascent = 0;             // pixels from the top row to the baseline
  std::vector<Rgba8> pixels;  // white glyphs with coverage in alpha, rows from the top
};

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // font: a .ttf file path, or empty for the default font (DejaVu Sans, Latin and Cyrillic).
  // False (logged once per font) when the font cannot be opened.
  virtual bool render(std::string_view utf8, const std::string& font, int pixel_size, TextImage& out) = 0;
  // Width and line height in pixels without drawing.
  virtual bool measure(std::string_view utf8, const std::string& font, int pixel_size, int& width, int& height) = 0;
};

using TextRasterizerFactory = std::unique_ptr<TextRasterizer> (*)();
void set_text_rasterizer_factory(TextRasterizerFactory factory);
std::unique_ptr<TextRasterizer> make_text_rasterizer();

}  // namespace engine

#pragma once
// Measuring and rendering lines of text for the interface, through the installed
// TextRasterizer (SDL_ttf in the SDL backend, headless too). Without one, widths are a
// rough estimate and nothing is drawn, so layout still works everywhere.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/text_rasterizer.h"

namespace engine {

class TextEngine {
 public:
  // The process's one engine (fonts and their caches are process-wide in SDL_ttf too).
  static TextEngine& shared();

  // Replaces the rasterizer (tests); null goes back to asking the installed factory.
  void use_rasterizer(std::unique_ptr<TextRasterizer> rasterizer);
  // Whether real glyph metrics are in use (a rasterizer exists).
  bool has_rasterizer();
  // Changes whenever the rasterizer does, so cached layouts and pictures know to redo.
  uint32_t version() const { return version_; }

  // Widths and line heights in pixels of a font at a pixel size.
  float width(std::string_view utf8, const std::string& font, int size);
  float line_height(const std::string& font, int size);
  // White glyphs with coverage in alpha; false without a rasterizer or when the font fails.
  bool render(std::string_view utf8, const std::string& font, int size, TextImage& out);

 private:
  TextRasterizer* rasterizer();
  std::unique_ptr<TextRasterizer> rasterizer_;
  bool given_ = false;
  uint32_t version_ = 0;
  std::unordered_map<std::string, float> widths_;
  std::unordered_map<std::string, float> heights_;
};

}  // namespace engine

/*
 * Draws a line of UTF-8 text as white pixels whose alpha carries the glyph shapes, or only
 * measures it, with SDL_ttf. Both operations get their font from one cache keyed by file name and
 * pixel size, and fail when it gives them null. The cache owns the fonts and closes them when the
 * rasterizer is destroyed. Instances are made by a factory function, which a second function
 * registers with the engine.
 */
#include "engine/platform/sdl/text/ttf_text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kMaxPixelSize = 1024;  // best fit may ask for huge sizes; glyphs stop growing here

// The static keeps the answer of the first call, so a failed start is logged once and not tried
// again.
bool ttf_ready() {
  static bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    log(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

class TtfTextRasterizer : public TextRasterizer {
 public:
  ~TtfTextRasterizer() override {
    for (auto& [key, font] : fonts_)
      if (font) TTF_CloseFont(font);
  }

  bool render(std::string_view utf8, const std::string& font_file, int pixel_size, TextImage& out) override {
    TTF_Font* font = open(font_file, pixel_size);
    if (!font) return false;
    out = {};
    out.height = TTF_FontHeight(font);
    out.ascent = TTF_FontAscent(font);
    // Empty text succeeds with no pixels and zero width, yet still reports the font's height and
    // ascent.
    if (utf8.empty()) return true;
    // A string_view need not end in a zero byte, which the C call relies on.
    std::string text(utf8);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) {
      log_once("ttf-render:" + font_file, "text: cannot render with \"" + name(font_file) + "\": " + TTF_GetError());
      return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory on any byte order, so alpha is byte 3 of each
    // pixel below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(std::size_t(rgba->w) * std::size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      // Surface rows lie pitch bytes apart, which can be more than w * 4, while out.pixels is
      // packed without gaps.
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch);
      for (int x = 0; x < rgba->w; ++x) out.pixels[std::size_t(y) * std::size_t(rgba->w) + std::size_t(x)] = {255, 255, 255, row[x * 4 + 3]};
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
  }

  bool measure(std::string_view utf8, const std::string& font_file, int pixel_size, int& width, int& height) override {
    TTF_Font* font = open(font_file, pixel_size);
    if (!font) return false;
    height = TTF_FontHeight(font);
    width = 0;
    if (utf8.empty()) return true;
    std::string text(utf8);
    int h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &width, &h) == 0;
  }

 private:
  static std::string name(const std::string& file) { return file.empty() ? kDefaultFont : file; }

  TTF_Font* open(const std::string& file, int size) {
    if (size < 1 || !ttf_ready()) return nullptr;
    // Clamped before the key is built, so sizes 1500 and 2000 share the font opened at 1024.
    if (size > kMaxPixelSize) size = kMaxPixelSize;
    auto key = std::make_pair(file, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(name(file).c_str(), size);
    if (!font) log_once("ttf-open:" + file, "text: cannot open font \"" + name(file) + "\": " + TTF_GetError());
    fonts_.emplace(key, font);  // a failure is remembered too, so it is tried once
    return font;
  }

  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace

std::unique_ptr<TextRasterizer> make_ttf_text_rasterizer() { return std::make_unique<TtfTextRasterizer>(); }

void install_ttf_text_rasterizer() { set_text_rasterizer_factory(&make_ttf_text_rasterizer); }

}  // namespace engine

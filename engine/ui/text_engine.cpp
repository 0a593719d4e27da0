/*
 * Measures and renders single lines through a rasterizer made on first need, caching widths and
 * line heights by text, font and size. When there is none, or it fails to measure, estimates stand
 * in. Installing or first creating a rasterizer empties both caches and raises the version that
 * callers compare with their own.
 */
#include "engine/ui/text_engine.h"

#include <cstdint>

#include "engine/ui/utf8.h"

namespace engine {
namespace {
constexpr std::size_t kCacheLimit = 20000;  // floating damage numbers would grow it forever

// The separators keep neighbouring fields apart: font "a1" at size 2 and font "a" at size 12 would
// otherwise both begin "a12".
std::string cache_key(std::string_view text, const std::string& font, int size) {
  std::string k = font;
  k += '\x1f';
  k += std::to_string(size);
  k += '\x1f';
  k += text;
  return k;
}
}  // namespace

TextEngine& TextEngine::shared() {
  static TextEngine engine;
  return engine;
}

void TextEngine::use_rasterizer(std::unique_ptr<TextRasterizer> r) {
  rasterizer_ = std::move(r);
  // Stays false for null, which lets rasterizer() ask the factory again.
  given_ = rasterizer_ != nullptr;
  ++version_;
  widths_.clear();
  heights_.clear();
}

TextRasterizer* TextEngine::rasterizer() {
  // While the factory yields nothing, each call asks again, so a backend installed later is picked
  // up.
  if (!rasterizer_ && !given_) {
    rasterizer_ = make_text_rasterizer();
    if (rasterizer_) {
      ++version_;
      widths_.clear();  // estimates made before the backend came up
      heights_.clear();
    }
  }
  return rasterizer_.get();
}

bool TextEngine::has_rasterizer() { return rasterizer() != nullptr; }

float TextEngine::width(std::string_view utf8, const std::string& font, int size) {
  if (utf8.empty() || size <= 0) return 0;
  std::string key = cache_key(utf8, font, size);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  float w;
  int iw = 0, ih = 0;
  if (TextRasterizer* r = rasterizer(); r && r->measure(utf8, font, size, iw, ih))
    w = float(iw);
  else
    w = 0.55f * float(size) * float(utf8_length(utf8));
  // The whole cache is dropped at once; widths still in use are simply measured again.
  if (widths_.size() > kCacheLimit) widths_.clear();
  widths_.emplace(std::move(key), w);
  return w;
}

float TextEngine::line_height(const std::string& font, int size) {
  if (size <= 0) return 0;
  std::string key = cache_key("", font, size);
  if (auto it = heights_.find(key); it != heights_.end()) return it->second;
  float h;
  int iw = 0, ih = 0;
  // "Ag" has both a tall letter and a descender. The fallback for size 20 is 23.4.
  if (TextRasterizer* r = rasterizer(); r && r->measure("Ag", font, size, iw, ih) && ih > 0)
    h = float(ih);
  else
    h = 1.17f * float(size);
  heights_.emplace(std::move(key), h);
  return h;
}

bool TextEngine::render(std::string_view utf8, const std::string& font, int size, TextImage& out) {
  TextRasterizer* r = rasterizer();
  return r && size > 0 && r->render(utf8, font, size, out);
}

}  // namespace engine

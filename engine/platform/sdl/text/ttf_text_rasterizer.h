#pragma once
// Text through SDL_ttf: lines rendered to white-on-transparent pictures and measured, with
// fonts opened once per file and size. Needs no window (TTF_Init works without video), so
// headless runs and tests lay out text with real glyph metrics.
#include <memory>

#include "engine/render/text_rasterizer.h"

namespace engine {

std::unique_ptr<TextRasterizer> make_ttf_text_rasterizer();

// Makes make_text_rasterizer() give SDL_ttf ones (the SDL platform calls it when made).
void install_ttf_text_rasterizer();

}  // namespace engine

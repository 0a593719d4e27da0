/*
 * Holds one process-wide factory pointer: setting it replaces the last, and making a rasterizer
 * calls it.
 */
#include "engine/render/text_rasterizer.h"

namespace engine {
namespace {
TextRasterizerFactory g_factory = nullptr;
}

void set_text_rasterizer_factory(TextRasterizerFactory factory) { g_factory = factory; }

std::unique_ptr<TextRasterizer> make_text_rasterizer() { return g_factory ? g_factory() : nullptr; }

}  // namespace engine

#pragma once
// Draws one SVG file at its own size with rsvg-convert. Safe to call from several threads.
#include <filesystem>
#include <string>

namespace atlas {

struct RasterResult {
  std::string png;    // the encoded picture
  std::string error;  // empty on success
};

RasterResult rasterize_svg(const std::string& rsvg_convert, const std::filesystem::path& svg);

}  // namespace atlas

#pragma once
// PNG decoding and encoding through SDL_image.
#include <filesystem>
#include <string>
#include <string_view>

#include "image.h"

namespace atlas {

// Decodes PNG bytes; on failure returns false and says why in `error`.
bool decode_png(std::string_view bytes, Image& out, std::string& error);

bool write_png(const Image& image, const std::filesystem::path& path, std::string& error);

}  // namespace atlas

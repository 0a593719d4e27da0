#pragma once
// Standard base64 (with or without padding; whitespace is skipped), as Tiled writes layer data.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::tiled {

// Null when the text holds a character outside the alphabet or ends mid-byte.
std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text);

}  // namespace engine::tiled

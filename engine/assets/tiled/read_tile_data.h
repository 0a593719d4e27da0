#pragma once
// Reads a tile layer's "data": a JSON array of gids, or base64 of little-endian 32-bit gids.
// Internal.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/tiled/json_fields.h"

namespace engine::tiled::detail {

// The saved gids (flip flags still in them), exactly `count` of them, or null after reporting.
std::optional<std::vector<std::uint32_t>> read_tile_data(Fields& layer, std::size_t count);

}  // namespace engine::tiled::detail

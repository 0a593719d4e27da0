#pragma once
// Reads one object of an object layer. Internal.
#include <optional>

#include "engine/assets/tiled/read_layers.h"

namespace engine::tiled::detail {

// Null, after reporting, for an object with a missing or wrong value, a tile no tileset holds,
// or a position outside the map; the layer keeps its other objects.
std::optional<Object> read_object(const Json& entry, std::size_t position,
                                  const ObjectLayer& layer, const std::string& layer_place,
                                  LayerContext& context);

}  // namespace engine::tiled::detail

#pragma once
// Named object layers (0..31). Physics decides which layers touch; data files use the names.
#include <string>
#include <string_view>

namespace engine {

constexpr int kLayerCount = 32;

// Index of a named layer, or -1.
int layer_index(std::string_view name);
const std::string& layer_name(int index);
// Names a free or existing slot; returns false when the index is out of range.
bool define_layer(int index, std::string_view name);
inline unsigned layer_bit(int index) { return index >= 0 && index < kLayerCount ? 1u << index : 0u; }

}  // namespace engine

#pragma once
// Named sorting layers, drawn in the order they are listed (the first one at the back). The
// engine starts with a general-purpose list; a game may append its own names before loading
// data that uses them.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Position of the layer in the drawing order; an unknown name logs once and gives Default's.
int sorting_layer_order(std::string_view name);
// Appends a name after the existing ones (no effect if it exists). Returns its order.
int define_sorting_layer(std::string_view name);
const std::vector<std::string>& sorting_layer_names();

}  // namespace engine

#pragma once
// Adds the interface's component types (canvas, layout, widgets, on-screen controls) to the
// component registry, so data files can name them.
namespace engine {
void register_ui_components();
}

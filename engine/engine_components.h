#pragma once
// Registers the engine's own component types (physics, drawing, interface, audio) with the
// component registry, so data files can name them.
namespace engine {
void register_engine_components();
}

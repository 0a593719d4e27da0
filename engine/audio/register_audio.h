#pragma once
// Registers AudioSource with the component registry (engine_components.cpp calls it).
namespace engine {
void register_audio_components();
}

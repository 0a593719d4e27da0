/*
 * Adds AudioSource to the global ComponentRegistry through an explicit call, not during static
 * initialisation.
 */
#include "engine/audio/register_audio.h"

#include "engine/assets/component_registry.h"
#include "engine/audio/audio_source.h"

namespace engine {

void register_audio_components() { ComponentRegistry::global().add<AudioSource>(); }

}  // namespace engine

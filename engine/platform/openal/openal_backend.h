#pragma once
// Voices as OpenAL sources on the open device; made by open_audio_device's factory.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

// Null when no device is open.
std::unique_ptr<AudioBackend> make_openal_backend();
// Bumped each time the device opens or closes; a backend made under another one must not
// touch OpenAL objects any more (the context that owned them is gone).
uint64_t openal_device_generation();

}  // namespace engine

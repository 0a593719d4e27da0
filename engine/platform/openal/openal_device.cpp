#include "engine/platform/openal/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "engine/platform/openal/openal_backend.h"

namespace engine {

namespace {
ALCdevice* g_device = nullptr;
ALCcontext* g_context = nullptr;
uint64_t g_generation = 0;
}  // namespace

uint64_t openal_device_generation() { return g_generation; }

bool open_audio_device() {
  if (g_context) return true;
  g_device = alcOpenDevice(nullptr);
  if (!g_device) {
    log("audio: no sound device could be opened; the game plays silently");
    return false;
  }
#ifdef __EMSCRIPTEN__
  const ALCint* attributes = nullptr;  // the browser's OpenAL keeps no mixing state of its own
#else
  // Ask for the voices the game uses and no effect sends: OpenAL Soft otherwise prepares 256
  // sources with their mixing state, about 8 MB.
  constexpr ALCint kMaxAuxiliarySends = 0x20003;  // ALC_MAX_AUXILIARY_SENDS (efx.h)
  const ALCint attributes[] = {ALC_MONO_SOURCES, kDefaultVoiceCount, ALC_STEREO_SOURCES, kDefaultVoiceCount,
                               kMaxAuxiliarySends, 0, 0};
#endif
  g_context = alcCreateContext(g_device, attributes);
  if (!g_context || alcMakeContextCurrent(g_context) != ALC_TRUE) {
    log("audio: the sound device '" + audio_device_name() + "' gave no context (ALC error " +
        std::to_string(alcGetError(g_device)) + "); the game plays silently");
    if (g_context) alcDestroyContext(g_context);
    alcCloseDevice(g_device);
    g_context = nullptr;
    g_device = nullptr;
    return false;
  }
  // A 2D game: every voice plays at the listener, without distance attenuation.
  alDistanceModel(AL_NONE);
  ++g_generation;
  set_audio_backend_factory(&make_openal_backend);
  return true;
}

void close_audio_device() {
  if (!g_context) return;
  set_audio_backend_factory(nullptr);
  ++g_generation;
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(g_context);
  alcCloseDevice(g_device);
  g_context = nullptr;
  g_device = nullptr;
}

bool audio_device_open() { return g_context != nullptr; }

std::string audio_device_name() {
  if (!g_device) return {};
  const ALCchar* name = alcGetString(g_device, ALC_DEVICE_SPECIFIER);
  return name ? name : "";
}

}  // namespace engine

/*
 * Keeps one process-wide factory for audio outputs and counts its replacements, so a running
 * system can compare epochs and notice that its backend is out of date.
 */
#include "engine/audio/audio_backend.h"

#include "engine/audio/null_audio_backend.h"

namespace engine {

namespace {
AudioBackendFactory g_factory = nullptr;
uint64_t g_epoch = 0;
}  // namespace

void set_audio_backend_factory(AudioBackendFactory factory) {
  g_factory = factory;
  ++g_epoch;
}

uint64_t audio_backend_epoch() { return g_epoch; }

std::unique_ptr<AudioBackend> make_audio_backend() {
  if (g_factory)
    if (auto made = g_factory()) return made;
  return std::make_unique<NullAudioBackend>();
}

}  // namespace engine

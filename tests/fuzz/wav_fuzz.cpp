// The WAV decoder behind every sound and music clip.
#include "engine/audio/wav_reader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_log();
  std::string error;
  engine::read_wav(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.wav", "fuzz", error);
  return 0;
}

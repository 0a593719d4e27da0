// The Ogg Vorbis decoder behind the music: opening, decoding in pieces and seeking.
#include <algorithm>

#include "engine/audio/ogg_vorbis.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_log();
  std::string error;
  auto stream = engine::OggStream::open_memory(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.ogg",
                                               error);
  if (!stream) return 0;
  int16_t scratch[2 * 1024];
  // A small file may claim hours; a few seconds of it say as much about the decoder.
  std::size_t budget = std::size_t(1) << 18;
  while (budget > 0) {
    std::size_t n = stream->read(scratch, 1024);
    if (n == 0) break;
    budget -= std::min(budget, n);
  }
  stream->seek(stream->frames() / 2);
  stream->read(scratch, 1024);
  return 0;
}

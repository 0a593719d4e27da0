#pragma once
// Reads RIFF/WAVE files holding 8- or 16-bit integer PCM, mono or stereo. Anything else
// (a truncated file, float or compressed samples, more channels) is refused with one line
// naming the file, the place in it and what was expected.
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// bytes is the whole file; file names it in messages; the clip is called name.
std::optional<AudioClip> read_wav(std::string_view bytes, const std::string& file, const std::string& name,
                                  std::string& error);
// Reads a file from disk; the clip's name is the file's stem.
std::optional<AudioClip> load_wav(const std::string& file, std::string& error);
std::optional<AudioClip> load_wav(const std::string& file, const std::string& name, std::string& error);

}  // namespace engine

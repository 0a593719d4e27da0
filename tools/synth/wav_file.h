#pragma once
// 16-bit PCM WAV files: the canonical 44-byte header on writing; on reading, any chunk order.
#include <filesystem>
#include <string>

#include "audio.h"

namespace synth {

// Writes through a temporary file and a rename, so a failed write never leaves a half file.
bool write_wav(const std::filesystem::path& path, const Audio& audio, std::string& error);

// Reads 16-bit PCM; on failure says why (and at which byte) in `error`.
bool read_wav(const std::filesystem::path& path, Audio& audio, std::string& error);

}  // namespace synth

#pragma once
// Reading a whole input file with limits: only regular files are read (a folder, a FIFO or a
// device such as /dev/zero would block or never end), and never more than a size cap.
#include <cstddef>
#include <string>

namespace engine {

// Generous for every file the game reads (maps, templates, input scripts, sounds).
constexpr std::size_t kMaxInputFileBytes = std::size_t(256) << 20;

// The file's bytes in `out`; false with the reason in `why` ("it is a folder", "not a regular
// file", "larger than 256 MB", "No such file or directory"). `why` never names the file:
// callers add it.
bool read_regular_file(const std::string& path, std::string& out, std::string& why,
                       std::size_t max_bytes = kMaxInputFileBytes);

}  // namespace engine

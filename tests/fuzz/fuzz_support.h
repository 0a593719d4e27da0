#pragma once
// Shared by the fuzz targets: a quiet log and a scratch folder for readers that take a path.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

// Messages are the expected outcome of bad input; printing them only slows the run. The keys
// of log_once would pile up over millions of inputs, so they are forgotten each time.
inline void quiet_log() {
  static bool installed = [] {
    engine::set_log_sink([](std::string_view) {});
    return true;
  }();
  (void)installed;
  engine::reset_log_once();
}

// A folder of this process's own, in memory when /dev/shm exists.
inline const std::filesystem::path& scratch_folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::filesystem::path f = base / ("treadfire-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

// Writes the input to a file of that name in the scratch folder and returns its path.
inline std::string write_input(const uint8_t* data, size_t size, const std::string& name) {
  std::filesystem::path file = scratch_folder() / name;
  if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return file.string();
}

}  // namespace fuzz

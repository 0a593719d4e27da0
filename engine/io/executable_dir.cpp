/*
 * Follows the /proc/self/exe link and returns its parent folder, or nothing when the link cannot
 * be read.
 */
#include "engine/io/executable_dir.h"

#include <system_error>

namespace engine {

std::optional<std::filesystem::path> executable_dir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe.parent_path();
}

}  // namespace engine

#pragma once
// The folder holding the running executable, so an installed game finds its data next to it.
#include <filesystem>
#include <optional>

namespace engine {

// Empty where the system cannot tell (no /proc).
std::optional<std::filesystem::path> executable_dir();

}  // namespace engine

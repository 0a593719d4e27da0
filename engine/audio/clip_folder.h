#pragma once
// The clips of a resource folder ("GameSounds/Sounds"): every .ogg and .wav directly in it, across all
// asset roots, as resource paths without extension, sorted by name, each name once (the
// first root wins, as for any resource).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

std::vector<std::string> list_clip_paths(const Assets& assets, std::string_view folder);

}  // namespace engine

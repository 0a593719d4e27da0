#pragma once
// Writing the atlas folder: page pictures and the index replace older ones whole.
#include <filesystem>
#include <set>
#include <string>

#include "image.h"

namespace atlas {

std::string page_file_name(int page);  // "sprites_0.png", ...

// Each writes a temporary file beside the target and renames it, so that readers never see
// half a file. On failure `error` says why.
bool write_text_file(const std::filesystem::path& target, const std::string& text, std::string& error);
bool write_page(const Image& page, const std::filesystem::path& target, std::string& error);

// Removes page pictures not in `keep`, left over from an earlier run with more pages.
void remove_stale_pages(const std::filesystem::path& dir, const std::set<std::string>& keep);

}  // namespace atlas

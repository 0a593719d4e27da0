#pragma once
// Opening a file and parsing it as JSON, with the line and column of a syntax error. Internal.
#include <optional>
#include <string>

#include "engine/assets/tiled/json_fields.h"

namespace engine::tiled::detail {

// The file's bytes, or null with the reason ("No such file or directory") in `why`.
std::optional<std::string> read_file_text(const std::string& path, std::string& why);

// Parses text from the reporter's file; a syntax error is reported at its line and column.
std::optional<Json> parse_json(const std::string& text, Reporter& report);

// A path written in a file, resolved against the folder of that file.
std::string resolve_path(const std::string& from_file, const std::string& written);

}  // namespace engine::tiled::detail

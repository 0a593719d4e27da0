/*
 * Reads a file into text and text into JSON, turning failures into a reason or a diagnostic.
 * Nesting is checked on the raw text first, so a document nested too deeply is reported and never
 * reaches the parser. The JSON library's exceptions are caught here, and callers see an empty
 * result instead.
 */
#include "engine/assets/tiled/json_file.h"

#include <filesystem>

#include "engine/io/json_nesting.h"
#include "engine/io/read_file.h"

namespace engine::tiled::detail {
namespace {

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, column 2:
// reason"; the place is given separately, so keep the reason only.
std::string reason_of(const std::string& what) {
  // The search for ": " starts at "column " because earlier text may hold a colon too; a message
  // without either is kept whole.
  std::size_t column = what.find("column ");
  std::size_t colon = column == std::string::npos ? column : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::string line_and_column(const std::string& text, std::size_t byte) {
  std::size_t end = byte == 0 ? 0 : std::min(byte - 1, text.size());
  std::size_t line = 1, line_start = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(end - line_start + 1);
}

}  // namespace

std::optional<std::string> read_file_text(const std::string& path, std::string& why) {
  std::string text;
  if (!read_regular_file(path, text, why)) return std::nullopt;
  return text;
}

std::optional<Json> parse_json(const std::string& text, Reporter& report) {
  if (auto deep = find_excess_nesting(text)) {
    report.error(place_of(text, *deep), excess_nesting_text());
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    report.error(line_and_column(text, e.byte), "not valid JSON: " + reason_of(e.what()));
  } catch (const Json::exception& e) {
    // Other library errors carry no byte position, so the place stays empty.
    report.error("", "not valid JSON: " + reason_of(e.what()));
  }
  return std::nullopt;
}

std::string resolve_path(const std::string& from_file, const std::string& written) {
  std::filesystem::path p(written);
  if (p.is_absolute()) return p.lexically_normal().generic_string();
  // Purely textual, without touching the disk: "../tiles/b.json" written in "maps/a.json" becomes
  // "tiles/b.json".
  return (std::filesystem::path(from_file).parent_path() / p).lexically_normal().generic_string();
}

}  // namespace engine::tiled::detail

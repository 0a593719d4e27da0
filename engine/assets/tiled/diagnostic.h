#pragma once
// A problem found in a level file: which file, where in it, and what was expected.
#include <string>
#include <vector>

namespace engine::tiled {

enum class Severity { Warning, Error };

struct Diagnostic {
  Severity severity = Severity::Error;
  std::string file;
  std::string place;    // "layer \"walls\", object 12 \"tank\", field \"x\"" or "line 3, column 7"
  std::string message;  // what is wrong and what was expected

  // "file: place: message", the line a person reads.
  std::string text() const;
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace engine::tiled

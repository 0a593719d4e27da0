/*
 * Joins a diagnostic's parts into one line; warnings are labelled, errors are not, and an empty
 * place is left out.
 */
#include "engine/assets/tiled/diagnostic.h"

namespace engine::tiled {

std::string Diagnostic::text() const {
  std::string line = file;
  if (!place.empty()) line += ": " + place;
  line += ": ";
  if (severity == Severity::Warning) line += "warning: ";
  line += message;
  return line;
}

}  // namespace engine::tiled

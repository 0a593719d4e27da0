#pragma once
// Reads a sound description (JSON, // comments allowed) into a checked Description.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "description.h"

namespace synth {

// One clear message: "<file>: <place>: <what>", the place being "line L, column C" for a syntax
// error and a JSON pointer (/patterns/lead/steps) for a bad value.
struct DescriptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Instruments that a music description names with "use" are read from `instrument_dir`/<name>.json.
Description read_description_file(const std::filesystem::path& file, const std::filesystem::path& instrument_dir);

}  // namespace synth

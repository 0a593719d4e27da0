#pragma once
// treadfire_synth's commands, callable from tests:
//   render <description.json> <output.wav> [--instruments <folder>]
//       shared instruments default to ../instruments beside the description's folder
//   levels <file.wav>...        one line of levels per clip (see docs/sound.md)
// Returns the exit code: 0 done, 1 a bad description or file, 2 a bad command line.
#include <ostream>
#include <string>
#include <vector>

namespace synth {

int run_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace synth

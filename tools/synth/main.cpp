// treadfire_synth: renders the game's sound descriptions into WAV files (see docs/sound.md).
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return synth::run_command_line(args, std::cout, std::cerr);
}

#pragma once
// Runs a program with an argument list (no shell) and collects what it writes.
#include <string>
#include <vector>

namespace atlas {

struct ProcessResult {
  bool started = false;   // false when the program could not be run at all
  int exit_code = -1;     // the exit status, or -1 when it died from a signal
  std::string out;        // everything written to standard output
  std::string err;        // everything written to standard error, or why it did not start
};

// argv[0] is looked up on PATH unless it contains a slash.
ProcessResult run_process(const std::vector<std::string>& argv);

}  // namespace atlas

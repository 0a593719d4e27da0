/*
 * Turns one run of the drawing program into picture bytes or an error text, testing in turn for a
 * failed start, a bad exit code and empty output.
 */
#include "rasterize.h"

#include "run_process.h"

namespace atlas {

namespace {

std::string first_line(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? "no message" : line;
}

}  // namespace

RasterResult rasterize_svg(const std::string& rsvg_convert, const std::filesystem::path& svg) {
  RasterResult result;
  // The "--" ends the options, so a path that begins with a dash is still read as a file.
  ProcessResult run = run_process({rsvg_convert, "--format=png", "--", svg.string()});
  if (!run.started) {
    result.error = run.err + " (install the Debian package librsvg2-bin)";
  } else if (run.exit_code != 0) {
    result.error = "rsvg-convert failed: " + first_line(run.err);
  } else if (run.out.empty()) {
    result.error = "rsvg-convert wrote no picture";
  } else {
    result.png = std::move(run.out);
  }
  return result;
}

}  // namespace atlas

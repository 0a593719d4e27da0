/*
 * Runs the two commands of the tool and turns their outcome into an exit code. Rendering goes from
 * description to audio to WAV file and prints nothing itself when it succeeds. Measuring reads
 * finished files and prints a table with a row for each readable one and a line of totals. Output
 * goes to the streams passed in, which lets a caller capture it.
 */
#include "command_line.h"

#include <filesystem>
#include <iomanip>

#include "levels.h"
#include "read_description.h"
#include "render.h"
#include "wav_file.h"

namespace synth {

namespace {

namespace fs = std::filesystem;

void usage(std::ostream& err) {
  err << "usage: treadfire_synth render <description.json> <output.wav> [--instruments <folder>]\n"
         "       treadfire_synth levels <file.wav>...\n";
}

// Options and paths may come in any order, since paths are gathered separately and counted
// afterwards.
int render_command(const std::vector<std::string>& args, std::ostream& err) {
  std::vector<std::string> positional;
  fs::path instruments;
  for (size_t i = 1; i < args.size(); ++i) {
    // As the last argument, with no folder after it, this option fails the test and is reported by
    // the next branch.
    if (args[i] == "--instruments" && i + 1 < args.size()) {
      instruments = args[++i];
    } else if (args[i].starts_with("--")) {
      err << "treadfire_synth: unknown option '" << args[i] << "'\n";
      usage(err);
      return 2;
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2) {
    usage(err);
    return 2;
  }
  const fs::path source = positional[0];
  const fs::path output = positional[1];
  // For sounds/effects/shot.json this gives sounds/instruments.
  if (instruments.empty()) instruments = source.parent_path().parent_path() / "instruments";

  // Receives any failure to delete the output, so that it neither throws nor hides the error being
  // reported.
  std::error_code ec;
  try {
    Description description = read_description_file(source, instruments);
    Audio audio = render(description);
    std::string error;
    if (!write_wav(output, audio, error)) {
      // A failed write must not leave a file behind that looks like a finished clip.
      fs::remove(output, ec);
      err << error << "\n";
      return 1;
    }
  } catch (const DescriptionError& e) {
    // A stale clip must not outlive its broken description.
    fs::remove(output, ec);
    err << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    fs::remove(output, ec);
    // The source path is put in front here, whereas the text of a DescriptionError is printed as
    // it stands.
    err << source.string() << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}

int levels_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) {
    usage(err);
    return 2;
  }
  // The column widths must match those of the rows printed in the loop below, or the table no
  // longer lines up.
  out << std::left << std::setw(28) << "clip" << std::right << std::setw(9) << "seconds" << std::setw(7) << "rate"
      << std::setw(4) << "ch" << std::setw(11) << "peak dBFS" << std::setw(10) << "rms dBFS" << std::setw(14)
      << "loudest 0.1s" << std::setw(11) << "seam jump" << "\n";
  int status = 0;
  double total_seconds = 0;
  uintmax_t total_bytes = 0;
  for (size_t i = 1; i < args.size(); ++i) {
    Audio audio;
    std::string error;
    if (!read_wav(args[i], audio, error)) {
      err << error << "\n";
      // One unreadable file makes the exit code 1, but the remaining files are still measured.
      status = 1;
      continue;
    }
    Levels levels = measure_levels(audio);
    fs::path path = args[i];
    // The folder is kept to tell apart clips with the same file name: out/music/theme.wav is shown
    // as music/theme.
    std::string name = path.parent_path().filename().string() + "/" + path.stem().string();
    out << std::left << std::setw(28) << name << std::right << std::fixed << std::setprecision(2) << std::setw(9)
        << audio.seconds() << std::setw(7) << audio.rate << std::setw(4) << audio.channels << std::setprecision(1)
        << std::setw(11) << levels.peak_db << std::setw(10) << levels.rms_db << std::setw(14) << levels.loudest_db
        << std::setprecision(4) << std::setw(11) << levels.seam_jump << "\n";
    total_seconds += audio.seconds();
    std::error_code ec;
    total_bytes += fs::file_size(path, ec);
  }
  out << std::fixed << std::setprecision(1) << args.size() - 1 << " clips, " << total_seconds << " s, "
      << total_bytes / 1e6 << " MB\n";
  return status;
}

}  // namespace

// The command is expected in args[0], so the program's own name must be left out.
int run_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    usage(err);
    return 2;
  }
  if (args[0] == "render") return render_command(args, err);
  if (args[0] == "levels") return levels_command(args, out, err);
  err << "treadfire_synth: unknown command '" << args[0] << "'\n";
  usage(err);
  return 2;
}

}  // namespace synth

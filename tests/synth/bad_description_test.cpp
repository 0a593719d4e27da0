// A broken description stops the build with one message naming the file and the place.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/synth/command_line.h"
#include "store/store_test_support.h"

namespace {

namespace fs = std::filesystem;

// One faulty description and the message it must produce. The name is more than a label: it
// becomes the test's name, and the test body compares it with BrokenSharedInstrument to decide
// which file the message should blame.
struct BadCase {
  const char* name;
  const char* text;
  const char* place;  // expected after "<file>: "
  const char* what;
  // Filled in only by BrokenSharedInstrument, whose message must also say where the description
  // uses the faulty shared file.
  const char* also = "";  // a further part of the message
};

const char* kSharedDrum = R"({ "layers": [ { "wave": "noise", "envelope": { "decay": 0.1 } } ] })";
// Saved as broken.json and reached through "use": "broken", which puts the fault in a different
// file from the one being rendered.
const char* kBrokenShared = R"({ "layers": [ { "wave": "noise", "filter": { "type": "lowpas", "cutoff": 900 } } ] })";

const BadCase kCases[] = {
    {"SyntaxError", "{\n  \"layers\": [\n    { \"wave\": \"sine\" \"pitch\": 440 }\n  ]\n}", "line 3, column 22",
     "syntax error"},
    {"UnknownWave", R"({ "layers": [ { "wave": "sqare", "pitch": 440 } ] })", "/layers/0/wave", "unknown wave \"sqare\""},
    {"MisspeltField", R"({ "layers": [ { "wave": "sine", "pitch": 440, "envelope": { "atack": 0.1 } } ] })",
     "/layers/0/envelope/atack", "unknown field \"atack\""},
    {"MissingPitch", R"({ "layers": [ { "wave": "noise" }, { "wave": "saw" } ] })", "/layers/1",
     "missing field \"pitch\""},
    {"OutOfRange", R"({ "layers": [ { "wave": "sine", "pitch": 440, "gain_db": 90 } ] })", "/layers/0/gain_db",
     "out of range"},
    {"LoopWithEnvelope",
     R"({ "loop": true, "duration": 1, "layers": [ { "wave": "sine", "pitch": 50, "envelope": { "decay": 1 } } ] })",
     "/layers/0/envelope", "without an envelope"},
    {"UnknownInstrument",
     R"({ "tempo": 120, "instruments": { "lead": { "layers": [ { "wave": "saw" } ] } },
          "patterns": { "a": { "instrument": "leed", "steps": "C4 - - - . . . . . . . . . . . ." } },
          "song": [ { "bars": 1, "play": ["a"] } ] })",
     "/patterns/a/instrument", "unknown instrument \"leed\" (this file defines: lead)"},
    {"BadNote",
     R"({ "tempo": 120, "instruments": { "lead": { "layers": [ { "wave": "saw" } ] } },
          "patterns": { "a": { "instrument": "lead", "steps": ["C4 - - - . . . . . . . . . . . .", "C4 D4 H4 . . . . . . . . . . . . ."] } },
          "song": [ { "bars": 2, "play": ["a"] } ] })",
     "/patterns/a/steps/1", "bar 2, step 3: \"H4\" is not a step"},
    {"PatternShortOfABar",
     R"({ "tempo": 120, "instruments": { "lead": { "layers": [ { "wave": "saw" } ] } },
          "patterns": { "a": { "instrument": "lead", "steps": "C4 - - - . . . . . . . . . . . . E4 - -" } },
          "song": [ { "bars": 1, "play": ["a"] } ] })",
     "/patterns/a/steps", "ends 3 steps into bar 2"},
    {"UnknownPatternInSong",
     R"({ "tempo": 120, "instruments": { "lead": { "layers": [ { "wave": "saw" } ] } },
          "patterns": { "a": { "instrument": "lead", "steps": "C4 - - - . . . . . . . . . . . ." } },
          "song": [ { "bars": 1, "play": ["a", { "pattern": "b" }] } ] })",
     "/song/0/play/1/pattern", "unknown pattern \"b\""},
    {"UnknownSharedInstrument",
     R"({ "tempo": 120, "instruments": { "drum": { "use": "snaer" } },
          "patterns": { "a": { "instrument": "drum", "steps": "x . . . . . . . . . . . . . . ." } },
          "song": [ { "bars": 1, "play": ["a"] } ] })",
     "/instruments/drum/use", "unknown shared instrument \"snaer\""},
    {"BrokenSharedInstrument",
     R"({ "tempo": 120, "instruments": { "drum": { "use": "broken" } },
          "patterns": { "a": { "instrument": "drum", "steps": "x . . . . . . . . . . . . . . ." } },
          "song": [ { "bars": 1, "play": ["a"] } ] })",
     "/layers/0/filter/type", "unknown filter \"lowpas\"", "bad.json: /instruments/drum/use)"},
};

class BadDescription : public ::testing::TestWithParam<BadCase> {};

// Runs the render command inside the test process, so the exit code and both output streams can be
// checked directly.
TEST_P(BadDescription, ReportsFileAndPlaceAndFailsTheRender) {
  const BadCase& c = GetParam();
  store_test::TempDir temp;
  fs::create_directories(temp.path() / "instruments");
  std::ofstream(temp.path() / "instruments" / "drum.json") << kSharedDrum;
  std::ofstream(temp.path() / "instruments" / "broken.json") << kBrokenShared;
  const fs::path source = temp.path() / "bad.json";
  const fs::path output = temp.path() / "bad.wav";
  std::ofstream(source) << c.text;
  // An old clip is put there first so that the last check proves it was removed; without it, a
  // render that merely wrote nothing would pass too.
  std::ofstream(output) << "stale clip";

  std::ostringstream out, err;
  int code = synth::run_command_line({"render", source.string(), output.string(), "--instruments",
                                      (temp.path() / "instruments").string()},
                                     out, err);
  const std::string message = err.str();
  EXPECT_EQ(code, 1);
  // The shared file is named where the fault is, the description where it is used.
  const fs::path named = std::string(c.name) == "BrokenSharedInstrument" ? temp.path() / "instruments" / "broken.json"
                                                                          : source;
  // The colon and space after the place stop a shorter path from matching a longer one:
  // "/layers/1: " is not found in "/layers/1/pitch: ".
  EXPECT_NE(message.find(named.string() + ": " + c.place + ": "), std::string::npos) << message;
  EXPECT_NE(message.find(c.what), std::string::npos) << message;
  EXPECT_NE(message.find(c.also), std::string::npos) << message;
  // A second fault reported after the first would add another line end and fail here.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << "one message: " << message;
  EXPECT_FALSE(fs::exists(output)) << "a broken description must not leave its old clip behind";
}

// GoogleTest builds the test names from these, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BadDescription, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

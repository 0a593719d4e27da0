// The level checker: each fault of a broken map named with its place, "ok" for a good map, and
// the exit codes of treadfire --check-levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "game/level/level_checker.h"
#include "game/register_game.h"
#include "support/run_game.h"

namespace {

// Adjacent string literals are joined by the compiler, so the macro must expand to a literal.
const std::string kLevelFixtures = TREADFIRE_TEST_FIXTURES "/level/";

// Runs the checker in this process on one fixture map, returning its text and passing the exit
// code out through the reference. Components are registered on every call, so registering them
// repeatedly has to be harmless.
std::string check(const std::string& file, int& code) {
  game::register_game_components();
  std::ostringstream out;
  code = check_levels({kLevelFixtures + file}, out);
  return out.str();
}

TEST(LevelChecker, NamesEveryFaultOfABrokenMap) {
  // Starts at the opposite of the expected code, so the check fails if nothing is assigned.
  int code = 0;
  std::string out = check("broken.tmj", code);
  EXPECT_EQ(code, 1);
  struct Fault {
    const char* what;
    const char* text;
  };
  // Fragments are searched for one by one, so the order of the output is free. The summary must
  // match the map: template, property, road, position and mission make 5 errors, and the uncounted
  // container is the 1 warning. A new fault in broken.tmj changes those counts.
  for (Fault f : {
           Fault{"unknown template", "layer \"Enemy\", object 1 \"ghost\": class \"Prefabs/Level/NoSuchThing\" names no template"},
           Fault{"unknown property", "object 2 \"typo\", property \"BoxCollider.sise\": unknown setting 'sise' of BoxCollider"},
           Fault{"one-point road", "object 5 \"stub\": a polyline needs at least 2 points, found 1"},
           Fault{"object outside the map", "object 3 \"far\""},
           Fault{"uncounted container", "warning: objects in \"Level/Enemy/North\" do not count for the mission"},
           Fault{"unknown mission", "map: map property \"mission\": 'KILL_EVERYONE' is no mission"},
           Fault{"summary", "broken.tmj: 5 errors, 1 warning"},
       })
    EXPECT_NE(out.find(f.text), std::string::npos) << f.what << "\n" << out;
  EXPECT_NE(out.find("lies outside the map"), std::string::npos) << out;
  EXPECT_EQ(out.find("broken.tmj: ok"), std::string::npos) << out;
}

TEST(LevelChecker, GoodMapIsOkAndSmallMapsAreTooSmall) {
  int code = 1;
  std::string good = check("good.tmj", code);
  // rfind from position 0 can only match at the start, so the map's own line must come first.
  EXPECT_EQ(good.rfind(kLevelFixtures + "good.tmj: ok\n", 0), 0u) << good;
  EXPECT_NE(good.find(" templates: ok\n"), std::string::npos) << "the templates it places are checked too\n" << good;
  EXPECT_EQ(code, 0);
  std::string small = check("bind.tmj", code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(small.find("the map is 8 x 6 tiles; levels need at least 34 x 16"), std::string::npos) << small;
}

TEST(LevelChecker, CommandLineExitCodes) {
  auto good = test::run_game("--check-levels " + kLevelFixtures + "good.tmj");
  EXPECT_EQ(good.exit_code, 0) << good.out;
  // One bad map is enough for exit code 1, but the good one must still be reported.
  auto both = test::run_game("--check-levels " + kLevelFixtures + "good.tmj " + kLevelFixtures + "broken.tmj");
  EXPECT_EQ(both.exit_code, 1) << both.out;
  EXPECT_NE(both.out.find("good.tmj: ok"), std::string::npos) << both.out;
  auto missing = test::run_game("--check-levels " + kLevelFixtures + "no_such_map.tmj");
  EXPECT_EQ(missing.exit_code, 1) << missing.out;
  EXPECT_NE(missing.out.find("cannot open the map"), std::string::npos) << missing.out;
}

// good.tmj with an "origin" map property: a corner on the grid is fine, anything else is named.
TEST(LevelChecker, MapOriginMustBeACornerOnTheGrid) {
  std::ifstream in(kLevelFixtures + "good.tmj");
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // Nested property lists are indented further, so the single space selects the map's own list.
  const std::string anchor = "\n \"properties\": [";  // the map's own, one space in
  const std::size_t at = text.find(anchor);
  ASSERT_NE(at, std::string::npos);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "treadfire_origin_check.tmj";
  struct Case {
    const char* value;
    const char* found;  // empty: the map is ok
  };
  // Corners are counted, not tiles: a map of 34 x 16 has corners 0 to 34 and 0 to 16, so 34,0 is
  // accepted and 35,0 is off the map. Spaces around the numbers are allowed, but fractions and a
  // wrong number of parts are not.
  for (Case c : {
           Case{"\"17,8\"", ""},
           Case{"\" 0 , 16 \"", ""},
           Case{"\"34,0\"", ""},
           Case{"\"17\"", "found \"17\""},
           Case{"\"17,8,1\"", "found \"17,8,1\""},
           Case{"\"1.5,2\"", "found \"1.5,2\""},
           Case{"\"35,0\"", "\"35,0\" lies off the map"},
           Case{"\"3,-1\"", "\"3,-1\" lies off the map"},
       }) {
    std::string map = text;
    // The new property goes in right after the bracket and ends with a comma, so the map's list
    // must already hold at least one entry to stay valid JSON.
    map.insert(at + anchor.size(), "{\"name\": \"origin\", \"type\": \"string\", \"value\": " + std::string(c.value) + "},");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // checker opens it.
    std::ofstream(file) << map;
    game::register_game_components();
    std::ostringstream out;
    const int code = check_levels({file.string()}, out);
    if (*c.found == 0) {
      EXPECT_EQ(code, 0) << c.value << "\n" << out.str();
      continue;
    }
    EXPECT_EQ(code, 1) << c.value;
    EXPECT_NE(out.str().find(file.string() + ": map property \"origin\": "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(c.found), std::string::npos) << out.str();
    // The allowed range is given for each rejected value, even when the value could not be parsed.
    EXPECT_NE(out.str().find("X in 0 to 34 and Y in 0 to 16"), std::string::npos) << out.str();
  }
  std::filesystem::remove(file);
}

}  // namespace

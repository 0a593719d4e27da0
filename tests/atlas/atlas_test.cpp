// The sprite atlas: the shipped index must describe every sprite file exactly, and the packer
// must report bad files by name instead of writing a broken atlas.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the packer
// runs with this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The drawings are read from the source tree, while the atlas and the packer below come from the
// build tree, so the tests judge what the build produced.
const fs::path kSpriteSources = fs::path(TREADFIRE_SOURCE_ASSETS) / ".." / "assets_src" / "sprites";
const fs::path kAtlasDir = fs::path(TREADFIRE_BUILD_ASSETS) / "atlas";
const fs::path kPacker = fs::path(TREADFIRE_BUILD_ASSETS) / ".." / "tools" / "atlas" / "treadfire_atlas";
const fs::path kFixtures = fs::path(TREADFIRE_TEST_FIXTURES) / "atlas";

json read_json(const fs::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << "cannot open " << file;
  // With exceptions off, bad text gives a discarded value instead of a throw. Callers must check
  // is_object() before they use at().
  return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream ss;
  ss << in.rdbuf();
  // A file that cannot be opened gives an empty string.
  return ss.str();
}

struct PackerRun {
  // Stays -1 if the packer could not be started, and is set to -1 again if a signal ended it, so
  // neither case looks like a real exit code.
  int exit_code = -1;
  std::string err;
};

// Runs the packer with its error output sent to a file; no shell involved.
PackerRun run_packer(const fs::path& source, const fs::path& output, std::vector<std::string> extra = {}) {
  std::vector<std::string> args = {kPacker.string(), source.string(), output.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  // argv points into the strings of args, so args must be complete by now. Adding to it later
  // could move the strings and leave these pointers dangling.
  for (std::string& a : args) argv.push_back(a.data());
  // posix_spawn finds the end of the argument list by this null pointer.
  argv.push_back(nullptr);

  fs::create_directories(output.parent_path());
  // The error file lies beside the output folder, as "out.stderr" next to "out", so it does not
  // mix with what the packer writes. Only the parent folder is made here.
  fs::path err_file = output.parent_path() / (output.filename().string() + ".stderr");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  PackerRun run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    // Waiting comes before the error file is read below, since the packer may still be writing to
    // it until it ends.
    waitpid(pid, &status, 0);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.err = read_text(err_file);
  return run;
}

// Owns one folder named after the process id, so test processes running side by side do not meet.
// Keep one alive at a time: a second in the same process would clear and share the same folder.
class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("treadfire_atlas_test_" + std::to_string(getpid()))) {
    // A process id can come round again, so what an interrupted run left under this name is
    // cleared first.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::set<std::string> resource_paths_under(const fs::path& root) {
  std::set<std::string> paths;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".svg") continue;
    // Root/Tank/gun.svg becomes "Sprites/Tank/gun", the form in which the index names its sprites.
    paths.insert("Sprites/" + e.path().lexically_relative(root).replace_extension().generic_string());
  }
  return paths;
}

TEST(ShippedAtlas, ListsEverySpriteFileOnceWithSizesFromPixels) {
  json index = read_json(kAtlasDir / "sprites.json");
  ASSERT_TRUE(index.is_object()) << "the build did not write a valid sprites.json";
  const double ppu = index.at("pixels_per_unit").get<double>();
  const int border = index.at("border").get<int>();
  ASSERT_GT(ppu, 0);

  std::set<std::string> listed;
  for (const auto& [name, s] : index.at("sprites").items()) listed.insert(name);
  // Comparing whole sets catches both a drawing missing from the index and an entry without a
  // drawing.
  EXPECT_EQ(listed, resource_paths_under(kSpriteSources));

  const json& pages = index.at("pages");
  for (const json& page : pages) EXPECT_TRUE(fs::exists(kAtlasDir / page.at("file").get<std::string>()));

  // Each sprite's cell (the sprite and its border) lies on its page and overlaps no other.
  std::map<int, std::vector<std::array<int, 4>>> cells;
  for (const auto& [name, s] : index.at("sprites").items()) {
    SCOPED_TRACE(name);
    const int page = s.at("page").get<int>();
    ASSERT_GE(page, 0);
    ASSERT_LT(page, static_cast<int>(pages.size()));
    const auto r = s.at("rect").get<std::array<int, 4>>();
    // The rect holds x, y, width and height in pixels without the border. At 40 pixels per unit, a
    // width of 60 would have to be listed as 1.5.
    EXPECT_DOUBLE_EQ(s.at("size")[0].get<double>(), r[2] / ppu);
    EXPECT_DOUBLE_EQ(s.at("size")[1].get<double>(), r[3] / ppu);
    // With a border of 2, the rect {10, 10, 20, 30} becomes the cell {8, 8, 24, 34}: the corner
    // moves by one border and the size grows by two.
    std::array<int, 4> cell = {r[0] - border, r[1] - border, r[2] + 2 * border, r[3] + 2 * border};
    EXPECT_GE(cell[0], 0);
    EXPECT_GE(cell[1], 0);
    EXPECT_LE(cell[0] + cell[2], pages[page].at("width").get<int>());
    EXPECT_LE(cell[1] + cell[3], pages[page].at("height").get<int>());
    for (const auto& other : cells[page]) {
      // Cells may touch: one that ends at x 32 is apart from one that starts at 32. A gap along
      // either axis is enough.
      bool apart = cell[0] + cell[2] <= other[0] || other[0] + other[2] <= cell[0] ||
                   cell[1] + cell[3] <= other[1] || other[1] + other[3] <= cell[1];
      EXPECT_TRUE(apart) << "overlaps another sprite";
    }
    // Added after the comparison, so a cell is not tested against itself and each pair on a page
    // is tested once.
    cells[page].push_back(cell);
  }
}

// Levels are laid out on a grid of one world unit, and track textures scroll by whole lengths.
TEST(ShippedAtlas, TilesAndTrackStripsAreOneUnitAndWrap) {
  json index = read_json(kAtlasDir / "sprites.json");
  ASSERT_TRUE(index.is_object());
  // Counts the sprites that matched, because with renamed folders the loop would check nothing and
  // still pass.
  int checked = 0;
  for (const auto& [name, s] : index.at("sprites").items()) {
    SCOPED_TRACE(name);
    bool tile = name.starts_with("Sprites/Ground/") || name.starts_with("Sprites/Walls/") ||
                name.starts_with("Sprites/Water/");
    bool track = name.ends_with("/track_left") || name.ends_with("/track_right");
    if (tile) {
      EXPECT_EQ(s.at("size"), json::array({1.0, 1.0}));
      EXPECT_EQ(s.at("wrap"), "xy");
    }
    if (track) {
      // Only the length along y is fixed, as that is the direction in which a track wraps. The
      // width is left free.
      EXPECT_EQ(s.at("size")[1], 1.0);
      EXPECT_EQ(s.at("wrap"), "y");
    }
    checked += tile || track;
  }
  EXPECT_GT(checked, 0);
}

// A level keeps only the pages it draws from, so a ground kind's edge pieces must not share a
// page with another kind's, nor the menus with the level's sprites.
TEST(ShippedAtlas, EdgeKindsAndMenusKeepPagesOfTheirOwn) {
  json index = read_json(kAtlasDir / "sprites.json");
  ASSERT_TRUE(index.is_object());
  auto kind = [](const std::string& name) -> std::string {
    const std::string edge = "Sprites/Terrain/Edge/";
    // The search for the slash starts behind the prefix, so "Sprites/Terrain/Edge/sand/a" gives
    // "Sprites/Terrain/Edge/sand".
    if (name.starts_with(edge)) return name.substr(0, name.find('/', edge.size()));
    if (name.starts_with("Sprites/UI/Menu/") || name.starts_with("Sprites/TankShop/")) return "menu";
    return "";
  };
  std::map<int, std::set<std::string>> kinds_on_page;
  for (const auto& [name, s] : index.at("sprites").items()) kinds_on_page[s.at("page").get<int>()].insert(kind(name));
  int edge_pages = 0;
  for (const auto& [page, kinds] : kinds_on_page) {
    SCOPED_TRACE("page " + std::to_string(page));
    bool special = std::any_of(kinds.begin(), kinds.end(), [](const std::string& k) { return !k.empty(); });
    // Ordinary sprites have the empty kind, which counts as a member of the set. An edge or menu
    // page therefore fails for holding even one ordinary sprite.
    if (special) EXPECT_EQ(kinds.size(), 1u) << "mixes " << *kinds.begin() << " with " << *kinds.rbegin();
    edge_pages += kinds.begin()->starts_with("Sprites/Terrain/Edge/");
  }
  // With a single edge page, nothing would show that different kinds are kept apart.
  EXPECT_GT(edge_pages, 1);
}

TEST(AtlasPacker, ReadsPivotWrapSliceAndOrdersNumberedFrames) {
  TempDir temp;
  PackerRun run = run_packer(kFixtures / "good", temp.path() / "out", {"--pixels-per-unit", "40"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  json index = read_json(temp.path() / "out" / "sprites.json");
  ASSERT_TRUE(index.is_object());
  const json& sprites = index.at("sprites");

  EXPECT_EQ(index.at("pixels_per_unit"), 40);
  EXPECT_EQ(sprites.at("Sprites/Tank/gun").at("pivot"), json::array({0.5, 0.25}));
  // At 40 pixels per unit this is a drawing of 8 by 32 pixels.
  EXPECT_EQ(sprites.at("Sprites/Tank/gun").at("size"), json::array({0.2, 0.8}));
  EXPECT_EQ(sprites.at("Sprites/Fx/blink_9").at("pivot"), json::array({0.5, 0.5}));
  EXPECT_EQ(sprites.at("Sprites/Ground/tile").at("wrap"), "xy");
  EXPECT_EQ(sprites.at("Sprites/Fx/blink_9").at("wrap"), "none");
  EXPECT_EQ(sprites.at("Sprites/UI/frame").at("slice"), json::array({8, 6, 8, 6}));
  EXPECT_EQ(sprites.at("Sprites/UI/frame").at("rect")[2], 60);
  EXPECT_FALSE(sprites.at("Sprites/Tank/gun").contains("slice"));
  // Frames are ordered by number. As text, "blink_10" would come before "blink_9".
  EXPECT_EQ(index.at("sequences").at("Sprites/Fx/blink"),
            json::array({"Sprites/Fx/blink_9", "Sprites/Fx/blink_10"}));
}

TEST(AtlasPacker, NamesEveryBadFileAndWritesNothing) {
  TempDir temp;
  PackerRun run = run_packer(kFixtures / "bad", temp.path() / "out");
  EXPECT_EQ(run.exit_code, 1);
  // The folder also holds a good drawing, fine.svg, and even so no index may appear once any file
  // has failed.
  EXPECT_FALSE(fs::exists(temp.path() / "out" / "sprites.json"));

  struct Case {
    const char* file;
    const char* says;
  };
  const Case cases[] = {
      {"truncated.svg", "rsvg-convert failed"},
      {"no_width.svg", "needs width"},
      {"fraction.svg", "not a whole number of pixels"},
      {"scaled.svg", "one drawing unit must be one pixel"},
      {"pivot.svg", "line 2: data-pivot"},
      {"blank.svg", "draws nothing"},
      {"tank.old.svg", "may only hold letters"},
      {"not_svg.svg", "not <svg>"},
  };
  for (const Case& c : cases) {
    std::string line;
    std::istringstream lines(run.err);
    bool found = false;
    while (std::getline(lines, line)) {
      // File name and complaint must stand on the same line, so a message blamed on the wrong file
      // does not count.
      found = found || (line.find(c.file) != std::string::npos && line.find(c.says) != std::string::npos);
    }
    EXPECT_TRUE(found) << c.file << " should be reported with \"" << c.says << "\"; got:\n" << run.err;
  }
  EXPECT_EQ(run.err.find("fine.svg"), std::string::npos) << run.err;
  // The total equals the number of cases above, so a bad file added to the fixtures needs both a
  // new case and a new count.
  EXPECT_NE(run.err.find("8 problem(s) found"), std::string::npos) << run.err;
}

}  // namespace

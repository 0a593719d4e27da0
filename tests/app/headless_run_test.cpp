// End to end: the built executable, its exit codes and its one-line summary.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

// dir is the folder the tests fill and read directly. save_dir() is the command-line text that
// points the executable at it, so dir / "store.json" is the store that a run reads and writes.
struct HeadlessRun : test::RunFolderTest {
};

TEST_F(HeadlessRun, LaunchAndTestScenesPrintTheSummary) {
  auto title = test::run_game("--headless --frames 120 " + save_dir());
  ASSERT_EQ(title.exit_code, 0) << title.out;
  auto j = nlohmann::json::parse(title.summary());
  EXPECT_EQ(j["scene"], "title");
  EXPECT_EQ(j["frames"], 120);
  // Headless time moves by a fixed 1/60 s a frame, so 120 frames give 2.0 s however long the run
  // really takes.
  EXPECT_DOUBLE_EQ(j["time"].get<double>(), 2.0);
  for (const char* key : {"players", "score", "money", "kills", "enemies", "buildings", "events", "spawned"})
    EXPECT_TRUE(j.contains(key)) << key;

  auto small = test::run_game("--headless --scene test_small --seconds 1 " + save_dir());
  ASSERT_EQ(small.exit_code, 0) << small.out;
  auto s = nlohmann::json::parse(small.summary());
  EXPECT_EQ(s["scene"], "test_small");
  EXPECT_EQ(s["frames"], 60);
  // Both counts come from the content of test_small, so a change to that scene has to be matched
  // here.
  EXPECT_EQ(s["enemies"], 2);
  EXPECT_EQ(s["buildings"], 1);
}

TEST_F(HeadlessRun, BadCommandLinesExitWithCodeTwo) {
  // Input that is no regular file would hang the start (a FIFO, /dev/zero) or read as empty.
  for (const char* args : {"--bogus", "--frames -1", "--headless --scene no_such_scene --frames 1",
                           "--headless --input /nonexistent/file --frames 1", "--save-dir ''",
                           "--headless --input /dev/zero --frames 1", "--headless --input /tmp --frames 1"}) {
    // The usable save folder follows the bad arguments, so an empty --save-dir has to be refused
    // even though a good one comes after it.
    auto r = test::run_game(std::string(args) + " " + save_dir());
    // Code 2 stands for a command line that was refused. Faults found during a run give 1, as the
    // later tests expect.
    EXPECT_EQ(r.exit_code, 2) << args << "\n" << r.out;
    EXPECT_NE(r.out.find("treadfire: "), std::string::npos) << r.out;
  }
  auto help = test::run_game("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("--check-levels"), std::string::npos);
}

TEST_F(HeadlessRun, GarbageStoreIsKeptAsideAndTheGameStartsFromDefaults) {
  const std::string garbage = "\x01\x02 not a store {{{";
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // executable starts.
  std::ofstream(dir / "store.json", std::ios::binary) << garbage;
  auto r = test::run_game("--headless --frames 5 " + save_dir());
  ASSERT_EQ(r.exit_code, 0) << r.out;
  bool kept = false;
  for (auto& e : fs::directory_iterator(dir)) {
    // rfind with position 0 matches at the start of the name only. The part after "broken-" is not
    // fixed, which is why the folder is searched instead of one path being opened.
    if (e.path().filename().string().rfind("store.json.broken-", 0) != 0) continue;
    std::ifstream in(e.path(), std::ios::binary);
    // The stream buffer iterator copies raw bytes without skipping white space, which a byte for
    // byte comparison needs.
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    kept = bytes == garbage;
  }
  EXPECT_TRUE(kept) << "the unreadable file is kept byte for byte";
  EXPECT_NE(r.out.find("store"), std::string::npos) << "and the player is told";
}

TEST_F(HeadlessRun, SetWritesTheStoreBeforeTheRun) {
  auto r = test::run_game("--headless --frames 1 --set MONEY=500 --set NAME=abc " + save_dir());
  ASSERT_EQ(r.exit_code, 0) << r.out;
  std::ifstream in(dir / "store.json");
  auto j = nlohmann::json::parse(in);
  // dump() writes no spaces by default, so the pair can be found as text at any nesting depth. 500
  // without quotes shows a stored number, while abc below must be a stored string.
  EXPECT_EQ(j.dump().find("\"MONEY\":500") != std::string::npos, true) << j.dump();
  EXPECT_NE(j.dump().find("\"NAME\":\"abc\""), std::string::npos) << j.dump();
}

// A recording of a playback plays back to the same run, and recording it again gives the same
// file: events land on the frame they were recorded in, with their exact values.
TEST_F(HeadlessRun, RecordingsReplayFaithfully) {
  // a is written by hand, b is the recording of a run fed with a, and c is the recording of a run
  // fed with b.
  fs::path a = dir / "a.txt", b = dir / "b.txt", c = dir / "c.txt";
  // Off-frame times (1.01 s) and values a short print would round (0.35, -0.6).
  std::ofstream(a) << "0 Vertical 1\n0.3 Horizontal 0.35\n0.5 Fire1 1\n1.01 Fire1 0\n1.5 Vertical -0.6\n"
                      "2 HTurret 1\n2.5 Horizontal 0\n2.7 Fire1 1\n3 Vertical 0\n";
  // Both runs share scene, length and seed, so the input file is all that could make them differ.
  // 3.5 s leaves room for the last event at 3 s.
  std::string run = "--headless --scene level_1 --seconds 3.5 --seed 7 " + save_dir();
  auto first = test::run_game(run + " --input " + a.string() + " --record " + b.string());
  auto second = test::run_game(run + " --input " + b.string() + " --record " + c.string());
  ASSERT_EQ(first.exit_code, 0) << first.out;
  ASSERT_EQ(second.exit_code, 0) << second.out;
  // Two empty summaries would compare equal, so an empty one has to fail first.
  ASSERT_FALSE(first.summary().empty()) << first.out;
  EXPECT_EQ(first.summary(), second.summary());
  // b is compared with c and not with a, because recording moves off-frame times onto frames. Once
  // moved they stay put, so the second recording changes nothing.
  EXPECT_EQ(test::read_file(b), test::read_file(c));
  std::string recorded = test::read_file(b);
  // The leading line break ties the match to the start of a line, so even the event at time 0
  // needs a line before it in the recording.
  EXPECT_NE(recorded.find("\n0 Vertical 1\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("\n0.3 Horizontal 0.35\n"), std::string::npos) << recorded;
  // 1.01 s is 60.6 frames, so the event lands on frame 61, and 61 / 60 is 1.016667. 0.3 s is
  // exactly frame 18 and keeps its time.
  EXPECT_NE(recorded.find("\n1.016667 Fire1 0\n"), std::string::npos) << "the first frame at or after 1.01 s\n" << recorded;
}

// Faults that show only at the end of a run are said last and fail the exit code.
TEST_F(HeadlessRun, LateFailuresAreSaidAndFailTheRun) {
  // /dev/full can be opened but refuses writes as if the disk were full, so the fault shows when
  // the recording is written out.
  auto record = test::run_game("--headless --frames 2 --record /dev/full " + save_dir());
  EXPECT_EQ(record.exit_code, 1) << record.out;
  EXPECT_NE(record.out.find("/dev/full: the recording could not be written"), std::string::npos) << record.out;

  // A folder cannot be made below a regular file, whatever rights the user has, so this also fails
  // for root, where a read-only folder would not.
  std::ofstream(dir / "file") << "a file where the save folder should be";
  auto save = test::run_game("--headless --frames 2 --set MONEY=5 --save-dir " + (dir / "file" / "saves").string());
  EXPECT_EQ(save.exit_code, 1) << save.out;
  EXPECT_NE(save.out.find("the progress could not be saved"), std::string::npos) << save.out;

  auto shot = test::run_game("--headless --frames 2 --screenshot " + (dir / "missing" / "shot.png").string() + " " +
                             save_dir());
  EXPECT_EQ(shot.exit_code, 1) << shot.out;
  EXPECT_FALSE(fs::exists(dir / "missing")) << "a mistyped folder is not made";
}

TEST_F(HeadlessRun, SceneWithErrorsIsNotCalledMissing) {
  fs::create_directories(dir / "assets" / "scenes");
  // The text is valid JSON and fails only on the component type, so the scene is found but cannot
  // be built cleanly.
  std::ofstream(dir / "assets" / "scenes" / "broken.json") << R"({"objects": [{"components": [{"type": "Nope"}]}]})";
  setenv("TREADFIRE_ASSETS", (dir / "assets").c_str(), 1);
  auto r = test::run_game("--headless --frames 2 --scene broken " + save_dir());
  // The variable lives in this test process and is inherited by the executables it starts, so
  // leaving it set would send later tests to this asset folder.
  unsetenv("TREADFIRE_ASSETS");
  EXPECT_EQ(r.exit_code, 1) << r.out;
  EXPECT_NE(r.out.find("scene 'broken' has errors"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("no scene named"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("unknown component 'Nope'"), std::string::npos) << r.out;
}

TEST_F(HeadlessRun, CheckLevelsRefusesWhatIsNoFile) {
  fs::path fifo = dir / "map.tmj";
  // Opening a FIFO for reading waits for a writer, and none comes here. The file type has to be
  // checked before the open, or the run would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto r = test::run_game("--check-levels " + fifo.string());
  EXPECT_EQ(r.exit_code, 1) << r.out;
  EXPECT_NE(r.out.find("not a regular file"), std::string::npos) << r.out;
}

}  // namespace

namespace {

// The run line of a headless level run, with its store folder removed afterwards.
nlohmann::json level_run(const std::string& args, int* exit_code = nullptr) {
  // mkdtemp writes the final name over the X characters, so this must be a writable array and not
  // a pointer to a literal.
  char tmpl[] = "/tmp/treadfire-flow-XXXXXX";
  std::filesystem::path dir = mkdtemp(tmpl);
  auto run = test::run_game("--headless --save-dir " + dir.string() + " " + args);
  // The folder goes before the summary is parsed, so a parse error that throws leaves nothing
  // behind.
  std::filesystem::remove_all(dir);
  if (exit_code) *exit_code = run.exit_code;
  // A run without a summary gives a null value. Looking up "players" in it yields another null of
  // size 0, so the caller's size check fails plainly.
  return run.summary().empty() ? nlohmann::json() : nlohmann::json::parse(run.summary());
}

TEST(LevelRuns, TwoPlayersAreReportedAndAResultIsAlwaysThere) {
  int code = -1;
  auto j = level_run("--scene level_1 --players 2 --frames 30", &code);
  EXPECT_EQ(code, 0);
  // Stops here if an entry is missing, since the lines below index both players.
  ASSERT_EQ(j["players"].size(), 2u);
  EXPECT_EQ(j["players"][0]["name"], "pl1");
  EXPECT_EQ(j["players"][1]["name"], "pl2");
  EXPECT_EQ(j["players"][1]["min_health"], j["players"][1]["health"]);
  EXPECT_EQ(j["result"], "playing");
  EXPECT_EQ(j["continues"], 0);
  // Without --players the run has one player.
  EXPECT_EQ(level_run("--scene level_1 --frames 30")["players"].size(), 1u);
}

TEST(LevelRuns, PlayersTakesOneOrTwo) {
  int code = -1;
  level_run("--scene level_1 --players 3 --frames 1", &code);
  EXPECT_EQ(code, 2);
}

TEST(LevelRuns, HelpListsEveryInputName) {
  auto run = test::run_game("--help");
  for (const char* name : {"Submit", "Cancel", "NavigateX", "NavigateY", "Horizontal2", "Fire1", "pause_play", "--players",
                           "--until-result"})
    EXPECT_NE(run.out.find(name), std::string::npos) << name;
}

}  // namespace

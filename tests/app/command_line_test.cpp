/*
 * Checks the command line parser through its result alone: filled options for accepted input, an
 * error text for refused input. Each test hands parse() an argument list without a program name.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

app::ParseResult parse(std::vector<std::string> args) { return app::parse_command_line(args); }

TEST(CommandLine, ReadsEveryOption) {
  auto r = parse({"--scene", "level_1", "--headless", "--frames", "120", "--seconds", "2.5", "--seed", "7",
                  "--save-dir", "/tmp/x", "--input", "in.txt", "--record", "out.txt", "--set", "MONEY=500", "--set",
                  "SCORE=12a", "--screenshot", "a.png", "--lang", "ru", "--size", "800x600"});
  // Stops at a parse error, since the checks below would then compare half-filled options and
  // dereference a seed that may not be set.
  ASSERT_EQ(r.error, "");
  const auto& o = r.options;
  EXPECT_EQ(o.scene, "level_1");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_DOUBLE_EQ(o.seconds, 2.5);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(o.save_dir, "/tmp/x");
  EXPECT_EQ(o.input_file, "in.txt");
  EXPECT_EQ(o.record_file, "out.txt");
  ASSERT_EQ(o.sets.size(), 2u);
  // The value stays text: 12a comes through whole, neither cut to 12 nor refused.
  EXPECT_EQ(o.sets[1], (std::pair<std::string, std::string>{"SCORE", "12a"}));
  EXPECT_EQ(o.lang, "ru");
  EXPECT_EQ(o.width, 800);
}

TEST(CommandLine, CheckLevelsTakesTheFilesThatFollow) {
  // The file list has to end at the next option, so --headless is expected as a switch and not as
  // a third file.
  auto r = parse({"--check-levels", "a.tmj", "b.tmj", "--headless"});
  EXPECT_TRUE(r.options.check_levels);
  EXPECT_EQ(r.options.level_files, (std::vector<std::string>{"a.tmj", "b.tmj"}));
  EXPECT_TRUE(r.options.headless);
}

TEST(CommandLine, BadValuesAreRefusedWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--frames", "-3"}, "--frames needs a whole number"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--seconds", "nan"}, "--seconds needs a number"},
      {{"--seed"}, "--seed needs a value"},
      {{"--scene", "--headless"}, "--scene needs a value"},
      {{"--set", "=3"}, "--set takes KEY=VALUE"},
      {{"--lang", "de"}, "--lang takes en or ru"},
      {{"--size", "10x10"}, "--size takes WIDTHxHEIGHT"},
      {{"--wat"}, "unknown option '--wat'"},
  };
  // The message may stand anywhere in the error, so text around it can change without failing the
  // case.
  for (auto& c : cases) {
    auto r = parse(c.args);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
}

}  // namespace

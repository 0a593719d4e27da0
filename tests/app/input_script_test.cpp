/*
 * Parses short input scripts from strings, then either plays them into an engine runtime or checks
 * that they are refused. Playback calls apply_due() before each run_frames(1), so the frame about
 * to run sees the events due at the current time. Refused scripts must leave a message with file,
 * line and reason.
 */
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "engine/core/runtime.h"
#include "engine/input/virtual_input.h"

namespace {

TEST(InputScript, FeedsAxesAndButtonsAtTheirGameTime) {
  app::InputScript s;
  std::string error;
  ASSERT_TRUE(s.parse("# drive forward, then fire\n0 Vertical 1\n\n0.5 Fire1 1\n1.0 Fire1 0\n2 Vertical 0\n", "in.txt", error))
      << error;
  engine::Runtime rt;
  auto frame = [&] {
    s.apply_due(rt);
    rt.run_frames(1);
  };
  frame();
  EXPECT_FLOAT_EQ(rt.input().get_axis("Vertical"), 1);
  EXPECT_FALSE(rt.input().get_button("Fire1"));
  while (rt.time().time() < 0.5 - 1e-9) frame();
  // The loop ends with the time at 0.5 and the event there not yet applied, so this is the frame
  // that presses Fire1. get_button_down() holds for that one frame.
  frame();
  EXPECT_TRUE(rt.input().get_button_down("Fire1"));
  frame();
  EXPECT_TRUE(rt.input().get_button("Fire1"));
  EXPECT_FALSE(rt.input().get_button_down("Fire1"));
  while (rt.time().time() < 2.0 + 1e-9) frame();
  frame();
  EXPECT_FLOAT_EQ(rt.input().get_axis("Vertical"), 0);
  EXPECT_FALSE(rt.input().get_button("Fire1"));
  EXPECT_TRUE(s.finished());
}

TEST(InputScript, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"0 Vertical\n", "in.txt:1: expected \"TIME NAME VALUE\""},
      {"\n-1 Vertical 1\n", "in.txt:2: TIME should be seconds >= 0"},
      {"0 Jump 1\n", "in.txt:1: unknown input name 'Jump'"},
      {"0 Vertical 2\n", "in.txt:1: an axis value lies in -1..1"},
      {"0 Vertical x\n", "in.txt:1: VALUE should be a number"},
      {"0 Vertical 1 extra\n", "in.txt:1: unexpected text"},
  };
  for (auto& c : cases) {
    app::InputScript s;
    std::string error;
    EXPECT_FALSE(s.parse(c.text, "in.txt", error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace

/*
 * Checks the chest's waiting-time arithmetic without a scene or a clock: the present and the last
 * opening are passed in as unsigned tick counts, the wait in milliseconds. The remaining seconds
 * feed the countdown text, and an opening in the future is pulled back to the present.
 */
#include "game/shop/chest_timer.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kSecond = 10000000ull;  // ticks
constexpr uint64_t kNow = 638000000000000000ull;

TEST(ChestTimer, CountdownRoundsToWholeSecondsBeforeSplitting) {
  struct Case { double left; const char* text; };
  // 59.7 must become 60 before the split to read 0:01:00; splitting first would give 59 or 60 in
  // the seconds place. Negative time left reads as zero.
  for (Case c : {Case{29.6, "0:00:30"}, Case{29.4, "0:00:29"}, Case{59.7, "0:01:00"}, Case{3599.5, "1:00:00"},
                 Case{14400, "4:00:00"}, Case{0.2, "0:00:00"}, Case{-3, "0:00:00"}, Case{3725, "1:02:05"}})
    EXPECT_EQ(shop::chest_countdown(c.left), c.text) << c.left;
}

TEST(ChestTimer, ReadyOnceTheWaitHasPassedOnTheUtcClock) {
  const double wait_ms = 14400000;  // 4 h
  EXPECT_TRUE(shop::chest_ready(wait_ms, kNow, 0)) << "never opened";
  EXPECT_FALSE(shop::chest_ready(wait_ms, kNow, kNow - 3 * 3600 * kSecond));
  EXPECT_DOUBLE_EQ(shop::chest_seconds_left(wait_ms, kNow, kNow - 3 * 3600 * kSecond), 3600);
  // 1000 x 10000 ticks are one second, so this opening lies just beyond the 4 h wait.
  EXPECT_TRUE(shop::chest_ready(wait_ms, kNow, kNow - 4 * 3600 * kSecond - 1000 * 10000));
}

// A clock wound back makes the stored opening lie in the future: it counts as now, so the wait
// is one wait at most.
TEST(ChestTimer, AnOpeningInTheFutureCountsAsNow) {
  const double wait_ms = 30000;
  uint64_t future = kNow + 3600 * kSecond;
  // Both values are unsigned, so a plain subtraction would wrap to a huge elapsed time and make
  // the chest ready at once.
  EXPECT_EQ(shop::chest_elapsed_ms(kNow, future), 0);
  EXPECT_DOUBLE_EQ(shop::chest_seconds_left(wait_ms, kNow, future), 30);
  uint64_t kept = shop::chest_last_open_in_past(kNow, future);
  EXPECT_EQ(kept, kNow);
  EXPECT_TRUE(shop::chest_ready(wait_ms, kNow + 31 * kSecond, kept)) << "ready one wait later";
  EXPECT_EQ(shop::chest_last_open_in_past(kNow, kNow - kSecond), kNow - kSecond);
}

}  // namespace

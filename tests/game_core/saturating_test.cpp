/*
 * Checks that 32-bit sums, differences, products and casts stop at the type's limits.
 */
#include "game/core/saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(SaturatingTest, StopsAtTheLimitsInsteadOfWrapping) {
  struct Row {
    int32_t a, b, sum, difference, product;
  };
  // The extremes overflow by one: kMin * -1 and 0 - kMin are both 2147483648, so they settle at
  // kMax.
  for (Row r : {Row{2, 3, 5, -1, 6}, Row{kMax, 1, kMax, kMax - 1, kMax},
                Row{kMax - 5, 10, kMax, kMax - 15, kMax}, Row{kMin, -1, kMin, kMin + 1, kMax},
                Row{0, kMin, kMin, kMax, 0}, Row{-2, kMax, kMax - 2, kMin, kMin}}) {
    EXPECT_EQ(Dravo::saturating_add(r.a, r.b), r.sum) << r.a << " + " << r.b;
    EXPECT_EQ(Dravo::saturating_sub(r.a, r.b), r.difference) << r.a << " - " << r.b;
    EXPECT_EQ(Dravo::saturating_mul(r.a, r.b), r.product) << r.a << " * " << r.b;
  }
}

TEST(SaturatingTest, DoublingAPriceSettlesAtTheMaximum) {
  int32_t price = 1000;
  // The 21st doubling gives 2097152000, which still fits; the 22nd overflows and clamps, and the
  // other 18 must stay there.
  for (int i = 0; i < 40; ++i) price = Dravo::saturating_mul(price, 2);
  EXPECT_EQ(price, kMax);
}

TEST(SaturatingTest, CastClampsToTheTargetRange) {
  EXPECT_EQ(Dravo::saturating_cast<int32_t>(int64_t{5'000'000'000}), kMax);
  EXPECT_EQ(Dravo::saturating_cast<int32_t>(int64_t{-5'000'000'000}), kMin);
  EXPECT_EQ(Dravo::saturating_cast<int32_t>(int64_t{-7}), -7);
  // A plain conversion would typically give -1 here, so the clamp must compare across signedness.
  EXPECT_EQ(Dravo::saturating_cast<int32_t>(std::numeric_limits<uint64_t>::max()), kMax);
  EXPECT_EQ(Dravo::saturating_cast<uint32_t>(-1), 0u);
}

}  // namespace

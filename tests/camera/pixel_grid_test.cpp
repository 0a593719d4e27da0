#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/camera/pixel_grid.h"

namespace {

TEST(PixelGrid, OrthographicSizeSnapsToMultiplesOfFivePixelsPerUnit) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float height, size, expected;
  } cases[] = {
      {1080, 7.2f, 7.2f},    // 75 px per unit already
      {1080, 7.0f, 7.2f},    // 77 rounds down to 75
      {1080, 6.9f, 6.75f},   // 78 rounds up to 80
      {1080, 7.1f, 7.2f},    // 76 rounds down
      {1080, 7.4f, 540.0f / 70},  // 72.97 truncates to 72 (not 73, which would give 75): 70
      {720, 6.0f, 6.0f},     // 60
      {1080, 200, 108},      // 2 px per unit would round to 0: held at 5
      {1080, 1000, 108},     // under one pixel per unit: 5
      {0, 7.2f, 7.2f},       // no screen yet: left alone
      {1080, 0, 0},          // a zero size is left alone
      {1080, -3, -3},
      {1080, nan, nan},
  };
  for (const Case& c : cases) {
    const float got = camera_grid::snap_orthographic_size(c.height, c.size);
    if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(got)) << c.height;
    else EXPECT_NEAR(got, c.expected, 1e-5f) << c.height << " px, size " << c.size;
  }
}

TEST(PixelGrid, RoundingSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float v, grid, expected;
  } cases[] = {
      {2.5f, 1, 2},        {3.5f, 1, 4},     {-2.5f, 1, -2},     {-3.5f, 1, -4},
      {2.4f, 1, 2},        {2.6f, 1, 3},     {0.625f, 4, 0.5f},  // 2.5 steps of 1/4
      {0.875f, 4, 1.0f},   {1.01f, 75, 76.0f / 75},               // 75.75 steps
      {1.25f, 0, 1.25f},   {1.25f, -2, 1.25f},                    // no grid: unchanged
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(camera_grid::round_to_grid(c.v, c.grid), c.expected) << c.v << " on 1/" << c.grid;
}

}  // namespace

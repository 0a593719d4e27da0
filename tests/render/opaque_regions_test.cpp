// Which texture rectangles the software path may copy without blending.
#include "engine/platform/sdl/opaque_regions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An 8x8 RGBA picture, opaque but for one see-through texel at (5, 2).
struct Picture {
  std::vector<uint8_t> rgba = std::vector<uint8_t>(8 * 8 * 4, 255);
  Picture() { alpha(5, 2) = 0; }
  uint8_t& alpha(int x, int y) { return rgba[std::size_t(y * 8 + x) * 4 + 3]; }
};

TEST(OpaqueRegions, AnswersFromTheTexelsAQuadSamplesWithAMargin) {
  Picture p;
  engine::sdl::OpaqueRegions regions;
  EXPECT_FALSE(regions.opaque(0, 0, 1, 1)) << "nothing is opaque before there are pixels";
  regions.set_source(&p.alpha(0, 0), 8, 8, 8 * 4);
  struct Case {
    float u0, v0, u1, v1;
    bool opaque;
  };
  for (Case c : {Case{0, 0, 1, 1, false},                 // the whole picture holds the clear texel
                 Case{0, 4 / 8.f, 1, 1, true},            // the lower half is solid
                 Case{0, 0, 4 / 8.f, 1, true},            // so is the left half, margin included
                 Case{0, 0, 5 / 8.f, 1, false},           // its margin reaches column 5
                 Case{1, 1, 0, 4 / 8.f, true},            // corners in either order
                 Case{6 / 8.f, 3 / 8.f, 6 / 8.f, 3 / 8.f, false}}) {  // next to it, by the margin
    EXPECT_EQ(regions.opaque(c.u0, c.v0, c.u1, c.v1), c.opaque) << c.u0 << "," << c.v0 << " - " << c.u1 << "," << c.v1;
    EXPECT_EQ(regions.opaque(c.u0, c.v0, c.u1, c.v1), c.opaque) << "asked again";
  }
}

TEST(OpaqueRegions, NewPixelsForgetOldAnswers) {
  Picture p;
  engine::sdl::OpaqueRegions regions;
  regions.set_source(&p.alpha(0, 0), 8, 8, 8 * 4);
  ASSERT_FALSE(regions.opaque(0, 0, 1, 1));
  p.alpha(5, 2) = 255;  // a dynamic texture redrawn
  regions.set_source(&p.alpha(0, 0), 8, 8, 8 * 4);
  EXPECT_TRUE(regions.opaque(0, 0, 1, 1));
  regions.clear();
  EXPECT_FALSE(regions.opaque(0, 0, 1, 1));
}

}  // namespace

/*
 * Holds three angle helpers of the engine to plain reference formulas: wrapping degrees, rotating
 * a vector and testing the angle between two vectors against a limit. The first two must match to
 * the last bit, while the third must give the same yes or no as computing the angle and comparing
 * it. Inputs mix picked edge values with pseudo-random ones from fixed seeds, so a failure comes
 * back on every run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace {

// Comparing these integers tells 0.0f from -0.0f, which == on floats treats as equal.
uint32_t bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// The angle helpers skip work in their common cases; gameplay replays depend on them giving
// the very same floats as the plain formulas, so they are compared bit for bit.
float wrap_degrees_by_fmod(float a) {
  // fmod keeps the sign of a and leaves it strictly between -360 and 360, so one correction is
  // enough to reach (-180, 180]. For example, -540 becomes -180 and then 180.
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

engine::Vec2 rotate_by_sincos(engine::Vec2 v, float degrees) {
  float r = degrees * engine::kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::vector<float> angles() {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> out = {0.0f,    -0.0f,   180.0f, -180.0f, 360.0f, -360.0f, 540.0f, -540.0f, 720.0f,
                            1e-45f,  -1e-45f, 1e30f,  -1e30f,  inf,    -inf,    179.99998f, -179.99998f};
  for (float edge : {180.0f, -180.0f, 360.0f, -360.0f}) {
    out.push_back(std::nextafter(edge, 0.0f));
    // Doubling the edge aims away from zero for either sign, so both float neighbours of each edge
    // are covered.
    out.push_back(std::nextafter(edge, 2 * edge));
  }
  for (float a = -1000.0f; a <= 1000.0f; a += 0.37f) out.push_back(a);
  uint32_t x = 12345;
  for (int i = 0; i < 20000; ++i) {  // any float at all, from a fixed sequence
    x = x * 1664525u + 1013904223u;
    float f;
    std::memcpy(&f, &x, sizeof f);
    // NaN inputs stay out of the bitwise comparison and get an isnan check of their own.
    if (!std::isnan(f)) out.push_back(f);
  }
  return out;
}

TEST(AngleMath, WrapDegreesGivesTheSameFloatAsFmodForEveryInput) {
  for (float a : angles()) EXPECT_EQ(bits(engine::wrap_degrees(a)), bits(wrap_degrees_by_fmod(a))) << a;
  EXPECT_TRUE(std::isnan(engine::wrap_degrees(std::numeric_limits<float>::quiet_NaN())));
}

TEST(AngleMath, RotateGivesTheSameFloatsAsSinAndCos) {
  const engine::Vec2 vs[] = {{0, 1}, {1, 0}, {-0.0f, 3.5f}, {-2.25f, -0.0f}, {-0.0f, -0.0f}, {1e-40f, -7}};
  for (engine::Vec2 v : vs) {
    for (float a : {0.0f, -0.0f, 1e-45f, 90.0f, -33.3f, 359.9f}) {
      engine::Vec2 got = engine::rotate(v, a), want = rotate_by_sincos(v, a);
      EXPECT_EQ(bits(got.x), bits(want.x)) << v.x << "," << v.y << " by " << a;
      EXPECT_EQ(bits(got.y), bits(want.y)) << v.x << "," << v.y << " by " << a;
    }
  }
}

TEST(AngleMath, AngleLimitAnswersAsComparingPlanarAngleWould) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  uint32_t x = 99;
  auto next = [&](float lo, float hi) {
    // The top 24 bits fit a float exactly, so the fraction runs from 0 to just under 1.
    x = x * 1664525u + 1013904223u;
    return lo + (hi - lo) * float(x >> 8) / float(1u << 24);
  };
  for (float limit : {0.0f, 0.1f, 2.0f, 5.0f, 120.0f, 179.999f, 180.0f}) {
    SCOPED_TRACE(limit);
    const engine::PlanarAngleLimit check(limit);
    std::vector<std::pair<engine::Vec2, engine::Vec2>> pairs = {
        {{0, 0}, {1, 0}}, {{0, 1}, {0, 0}}, {{1e-20f, 0}, {0, 1e-20f}}, {{nan, 1}, {0, 1}}, {{0, 1}, {0, -1}}, {{0, 1}, {0, 2}}};
    for (int i = 0; i < 4000; ++i) {
      engine::Vec2 a = engine::rotate({0, 1}, next(0, 360)) * next(0.001f, 50);
      // Mostly right at the limit, where the shortcut must hand over to the arc cosine.
      float by = i % 2 ? limit + next(-0.01f, 0.01f) : next(0, 180);
      // i % 2 picks the size of the turn and i % 4 its direction, so all four combinations come
      // up.
      pairs.push_back({a, engine::rotate(a, i % 4 < 2 ? by : -by) * next(0.001f, 50)});
    }
    for (auto [a, b] : pairs) {
      float angle = engine::planar_angle(a, b);
      EXPECT_EQ(check.exceeded_by(a, b), angle > limit) << a.x << "," << a.y << " " << b.x << "," << b.y;
      // With a NaN angle both comparisons are false, so holds is not simply the opposite of
      // exceeded_by and needs its own check.
      EXPECT_EQ(check.holds(a, b), angle <= limit) << a.x << "," << a.y << " " << b.x << "," << b.y;
    }
  }
}

}  // namespace

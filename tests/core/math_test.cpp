#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace {

uint32_t bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// The angle helpers skip work in their common cases; gameplay replays depend on them giving
// the very same floats as the plain formulas, so they are compared bit for bit.
float wrap_degrees_by_fmod(float a) {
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
    out.push_back(std::nextafter(edge, 2 * edge));
  }
  for (float a = -1000.0f; a <= 1000.0f; a += 0.37f) out.push_back(a);
  uint32_t x = 12345;
  for (int i = 0; i < 20000; ++i) {  // any float at all, from a fixed sequence
    x = x * 1664525u + 1013904223u;
    float f;
    std::memcpy(&f, &x, sizeof f);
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

}  // namespace

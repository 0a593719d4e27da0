#pragma once
// Small value types of the 2D world: vectors, colours, angles.
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqr_length() const { return x * x + y * y; }
  Vec2 normalized() const {
    float l = length();
    return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
  }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
};

// Rotates v counter-clockwise by the given angle in degrees.
inline Vec2 rotate(Vec2 v, float degrees) {
  float r = degrees * kDegToRad, c, s;
  // cos and sin of a zero (of either sign) are exactly 1 and that zero: most parents are unturned.
  if (r == 0.0f) c = 1.0f, s = r;
  else c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

namespace detail {
// The cosine planar_angle takes the arc cosine of; false when either vector is (nearly) zero.
inline bool planar_cosine(Vec2 a, Vec2 b, double& c) {
  double den = std::sqrt(double(a.sqr_length()) * double(b.sqr_length()));
  if (den < 1e-15) return false;
  c = double(dot(a, b)) / den;
  c = c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c);
  return true;
}
inline float degrees_of_cosine(double c) { return float(std::acos(c) * 180.0 / 3.14159265358979323846); }
}  // namespace detail

// Unsigned angle in degrees between two planar vectors; 0 when either is (nearly) zero.
inline float planar_angle(Vec2 a, Vec2 b) {
  double c;
  if (!detail::planar_cosine(a, b, c)) return 0.0f;
  return detail::degrees_of_cosine(c);
}

// Compares planar_angle(a, b) with a limit exactly as comparing the angle itself would, but
// takes the arc cosine only for angles within about a thousandth of a degree of the limit:
// further out the cosine alone decides, since the arc cosine falls as the cosine rises.
class PlanarAngleLimit {
 public:
  explicit PlanarAngleLimit(float degrees)
      : limit_(degrees),
        surely_above_(degrees + kMargin < 180.0 ? std::cos((degrees + kMargin) * kPiD / 180.0) : -2.0),
        surely_below_(degrees - kMargin > 0.0 ? std::cos((degrees - kMargin) * kPiD / 180.0) : 2.0) {}
  // planar_angle(a, b) > limit
  bool exceeded_by(Vec2 a, Vec2 b) const {
    double c;
    if (!detail::planar_cosine(a, b, c)) return 0.0f > limit_;
    if (c < surely_above_) return true;
    if (c > surely_below_) return false;
    return detail::degrees_of_cosine(c) > limit_;  // close to the limit, or NaN
  }
  // planar_angle(a, b) <= limit
  bool holds(Vec2 a, Vec2 b) const {
    double c;
    if (!detail::planar_cosine(a, b, c)) return 0.0f <= limit_;
    if (c < surely_above_) return false;
    if (c > surely_below_) return true;
    return detail::degrees_of_cosine(c) <= limit_;
  }

 private:
  static constexpr double kMargin = 1e-3;  // degrees: far beyond the rounding of either side
  static constexpr double kPiD = 3.14159265358979323846;
  float limit_;
  double surely_above_, surely_below_;
};

// Signed angle from a to b in degrees, counter-clockwise positive, in (-180, 180].
inline float signed_planar_angle(Vec2 a, Vec2 b) {
  float u = planar_angle(a, b);
  return cross(a, b) < 0 ? -u : u;
}

// Wraps an angle in degrees into (-180, 180].
inline float wrap_degrees(float a) {
  // fmod leaves an angle of less than a turn as it is, sign of zero included; NaN takes fmod.
  if (!(std::fabs(a) < 360.0f)) a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

// The rotation in degrees that turns the world up axis (0, 1) onto v, in [0, 360); 0 for a
// zero vector.
inline float rotation_onto(Vec2 v) {
  if (v.sqr_length() < 1e-12f) return 0.0f;
  // Up (0, 1) turned counter-clockwise by a lands on (-sin a, cos a).
  float a = std::atan2(-v.x, v.y) * kRadToDeg;
  return a < 0 ? a + 360.0f : a;
}

// Steps an angle toward a goal by at most max_step degrees along the shorter way.
inline float step_angle_toward(float current, float goal, float max_step) {
  float delta = wrap_degrees(goal - current);
  if (std::fabs(delta) <= max_step || delta == 0.0f) return goal;
  return current + (delta > 0 ? max_step : -max_step);
}

// max/min as the engine's math library has them: a NaN argument yields the other one.
inline float engine_max(float a, float b) { return std::isnan(a) ? b : (a > b ? a : b); }
inline float engine_min(float a, float b) { return std::isnan(a) ? b : (a < b ? a : b); }
inline float clamp01(float v) { return std::isnan(v) ? 0.0f : (v < 0 ? 0 : (v > 1 ? 1 : v)); }
inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }
inline float move_towards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

}  // namespace engine

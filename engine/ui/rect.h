/*
 * Value type whose operations are constexpr and return new values, leaving the rectangle they are
 * called on unchanged.
 */
#pragma once
// An axis-aligned rectangle by its corners.
#include "engine/core/math.h"

namespace engine {

struct Rect {
  Vec2 min, max;
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  // Edges count as inside, so a zero-size rectangle still contains its one point although empty()
  // is true for it.
  constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // The negated test makes NaN corners count as empty too.
  constexpr bool empty() const { return !(max.x > min.x && max.y > min.y); }
  // Grown about its centre to at least this size.
  constexpr Rect at_least(Vec2 s) const {
    Vec2 c = center(), half{(s.x > max.x - min.x ? s.x : max.x - min.x) * 0.5f,
                            (s.y > max.y - min.y ? s.y : max.y - min.y) * 0.5f};
    return {c - half, c + half};
  }
  constexpr Rect intersect(const Rect& o) const {
    Rect r{{min.x > o.min.x ? min.x : o.min.x, min.y > o.min.y ? min.y : o.min.y},
           {max.x < o.max.x ? max.x : o.max.x, max.y < o.max.y ? max.y : o.max.y}};
    // Disjoint inputs leave max below min; spans 0..10 and 20..30 give 20..10, collapsed here to
    // 20..20.
    if (r.max.x < r.min.x) r.max.x = r.min.x;
    if (r.max.y < r.min.y) r.max.y = r.min.y;
    return r;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine

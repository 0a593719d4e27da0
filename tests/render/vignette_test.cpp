// The vignette's strips sit on whole pixels and meet without gaps: a renderer that rounds
// fractional edges otherwise leaves bright seams across the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/post_processing.h"
#include "support/scenario.h"

namespace {

TEST(Vignette, StripsLieOnWholePixelsAndMeetWithoutGaps) {
  test::Scenario s;
  auto* post = s.scene().create_object("camera")->add_component<engine::PostProcessing>();
  const engine::ClipRect viewports[] = {{0, 0, 1280, 720}, {640, 0, 640, 720}, {0, 0, 1366, 768}, {0, 0, 333, 1277}};
  for (const engine::ClipRect& v : viewports) {
    engine::DrawList list;
    list.reset(2000, 2000);
    post->draw(list, v);
    const auto& vertices = list.vertices();
    ASSERT_FALSE(vertices.empty());
    std::vector<std::pair<float, float>> left;  // the strips of the left band, as x from..to
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
      float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
      for (std::size_t k = i; k < i + 4; ++k) {
        const engine::Vec2 p = vertices[k].position;
        ASSERT_EQ(p.x, std::round(p.x)) << v.w << "x" << v.h;
        ASSERT_EQ(p.y, std::round(p.y)) << v.w << "x" << v.h;
        lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x), lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
      }
      if (hi_y - lo_y == float(v.h) && lo_x < float(v.x) + float(v.w) * 0.5f) left.emplace_back(lo_x, hi_x);
    }
    std::sort(left.begin(), left.end());
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front().first, float(v.x));
    for (std::size_t i = 1; i < left.size(); ++i) EXPECT_EQ(left[i].first, left[i - 1].second) << "strip " << i;
  }
}

}  // namespace

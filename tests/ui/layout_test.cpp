/*
 * Checks where anchored interface objects land in screen pixels. Each test builds a small tree
 * under a canvas with make_canvas and place, then mostly reads positions back through screen_rect,
 * which converts canvas units to pixels. The scaling test runs for a table of screens, while the
 * others keep the fixture's 1280x720 screen, where one unit is one pixel. Positions count from the
 * bottom-left, so a larger y is higher up.
 */
#include <cmath>

#include "ui_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;
using uitest::UiFixture;

struct ScreenCase {
  Vec2 screen;
  float match;
  float scale;  // expected pixels per canvas unit
};

class CanvasScaling : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScaling, AnchoredWidgetsKeepTheirCornersAndProportions) {
  const ScreenCase& c = GetParam();
  engine::ui_set_screen(rt, c.screen);
  engine::Object* root = make_canvas();
  auto* canvas = root->get_component<engine::Canvas>();
  canvas->match = c.match;
  // With a 1280x720 reference, match blends the width and height ratios as powers: 2560x720 at 0.5
  // gives sqrt(2 * 1) = 1.414. A wrong scale stops the test here, since the pixel checks below
  // multiply by it.
  ASSERT_NEAR(canvas->scale_factor(c.screen), c.scale, 1e-3);

  // Top-right corner, 10 units in; a panel stretched with a 20-unit margin; a centred box.
  engine::Object* corner = place(root, "corner", {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1});
  // The size of a stretched object is added to its anchor span, so -40 about a centred pivot
  // leaves 20 units free on each side.
  engine::Object* panel = place(root, "panel", {0, 0}, {1, 1}, {0, 0}, {-40, -40});
  engine::Object* box = place(root, "box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});

  float k = c.scale;
  Rect r = screen_rect(corner);
  EXPECT_NEAR(r.max.x, c.screen.x - 10 * k, 0.01f);
  EXPECT_NEAR(r.max.y, c.screen.y - 10 * k, 0.01f);
  EXPECT_NEAR(r.size().x, 100 * k, 0.01f);
  EXPECT_NEAR(r.size().y, 50 * k, 0.01f);

  r = screen_rect(panel);
  EXPECT_NEAR(r.min.x, 20 * k, 0.01f);
  EXPECT_NEAR(r.min.y, 20 * k, 0.01f);
  EXPECT_NEAR(r.max.x, c.screen.x - 20 * k, 0.01f);
  EXPECT_NEAR(r.max.y, c.screen.y - 20 * k, 0.01f);

  r = screen_rect(box);
  EXPECT_NEAR(r.center().x, c.screen.x / 2, 0.01f);
  EXPECT_NEAR(r.center().y, c.screen.y / 2, 0.01f);
  EXPECT_NEAR(r.size().x / r.size().y, 2.0f, 1e-4) << "proportions survive any aspect";

  // A panel slid to x = 2000 is entirely off screen, on the right.
  panel->set_local_position({2000, 0, 0});
  // The left edge is now at 2020 units, past the widest canvas in the table, 2560 / 1.414 = 1810
  // units.
  EXPECT_GT(screen_rect(panel).min.x, c.screen.x);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling,
                         ::testing::Values(ScreenCase{{1280, 720}, 0.5f, 1.0f}, ScreenCase{{1920, 1080}, 0.5f, 1.5f},
                                           ScreenCase{{640, 360}, 0.5f, 0.5f},
                                           // 2x wider, same height: halfway in log space.
                                           ScreenCase{{2560, 720}, 0.5f, std::sqrt(2.0f)},
                                           ScreenCase{{2400, 1080}, 0.0f, 1.875f},  // match width
                                           ScreenCase{{2400, 1080}, 1.0f, 1.5f},    // match height
                                           ScreenCase{{1024, 768}, 0.5f, std::sqrt(0.8f * 768.0f / 720.0f)}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           // Test names may hold just letters, digits and underscores, so match
                           // becomes a whole percentage. It also tells the two 2400x1080 cases
                           // apart, as _match0 and _match100.
                           return std::to_string(int(info.param.screen.x)) + "x" +
                                  std::to_string(int(info.param.screen.y)) + "_match" +
                                  std::to_string(int(info.param.match * 100));
                         });

TEST_F(UiFixture, ChildrenFollowTheirParentsPositionAndScale) {
  engine::Object* root = make_canvas();
  engine::Object* panel = place(root, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 300});
  // The panel spans x 540 to 940 and y 210 to 510. The label is 20 units narrower and hangs 10
  // units below the panel's top, so it covers x 550 to 930 with its top at 500.
  engine::Object* label = place(panel, "label", {0, 1}, {1, 1}, {0, -10}, {-20, 40}, {0.5f, 1});
  Rect r = screen_rect(label);
  EXPECT_NEAR(r.min.x, 640 + 100 - 200 + 10, 1e-3);  // stretched across the panel less 10 each side
  EXPECT_NEAR(r.max.x, 640 + 100 + 200 - 10, 1e-3);
  EXPECT_NEAR(r.max.y, 360 + 150 - 10, 1e-3);
  EXPECT_NEAR(r.size().y, 40, 1e-3);

  // Scaling the panel scales everything in it about the panel's pivot.
  panel->set_local_scale({0.5f, 0.5f});
  // At half scale the panel spans x 640 to 840 with its top at 435, and the label's 10-unit gaps
  // shrink to 5.
  r = screen_rect(label);
  EXPECT_NEAR(r.min.x, 640 + 100 - 100 + 5, 1e-3);
  EXPECT_NEAR(r.max.y, 360 + 75 - 5, 1e-3);
  EXPECT_NEAR(r.size().y, 20, 1e-3);
}

TEST_F(UiFixture, ObjectsWithoutLayoutFillTheirParent) {
  engine::Object* root = make_canvas();
  engine::Object* panel = place(root, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  // The group has no RectTransform, so inside, anchored to its bottom-left corner, lands at the
  // panel's corner (440, 210).
  engine::Object* group = rt.scene().create_object("group", panel);
  engine::Object* inside = place(group, "inside", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});
  Rect r = screen_rect(inside);
  EXPECT_NEAR(r.min.x, 640 - 200, 1e-3);
  EXPECT_NEAR(r.min.y, 360 - 150, 1e-3);
  group->set_local_position({2000, 0, 0});
  EXPECT_NEAR(screen_rect(inside).min.x, 640 - 200 + 2000, 1e-3) << "a plain container still slides";
}

TEST_F(UiFixture, OnlyTheOutermostCanvasCountsAndInactiveObjectsAreLeftOut) {
  engine::Object* root = make_canvas();
  engine::Object* inner = place(root, "inner", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  inner->add_component<engine::Canvas>();
  engine::Object* hidden = place(inner, "hidden", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  hidden->set_active(false);

  std::vector<engine::Canvas*> canvases;
  engine::UiSystem::of(rt).canvases_front_to_back(canvases);
  // canvases[0] is read next, so an empty list has to stop the test.
  ASSERT_EQ(canvases.size(), 1u);
  EXPECT_EQ(canvases[0], root->get_component<engine::Canvas>());
  std::vector<engine::UiNode> nodes;
  engine::collect_ui_nodes(*inner->get_component<engine::Canvas>(), {1280, 720}, nodes);
  EXPECT_TRUE(nodes.empty()) << "the inner canvas is drawn as part of the outer one";
  engine::collect_ui_nodes(*canvases[0], {1280, 720}, nodes);
  EXPECT_EQ(nodes.size(), 2u) << "root and inner; the inactive object is left out";
}

}  // namespace

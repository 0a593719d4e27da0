/*
 * Checks the on-screen sticks and buttons from finger events through to the axes and buttons that
 * rt.input() reports. Sticks builds a canvas with one stick for each half of the 1280x720 screen.
 * Its tests send pointer events with finger ids, call frame() to tick the runtime, and then read
 * the input; the tick matters, since the down and up flags belong to a single frame. Two tests
 * need no runtime: one calls the stick's arithmetic directly, the other asks whether touch
 * controls should show for the device in use.
 */
#include <cmath>

#include "engine/ui/touch_button.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/touch_overlay.h"
#include "engine/input/virtual_input.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using uitest::UiFixture;

TEST(StickValue, DeadZoneClampAndRescale) {
  struct Case {
    Vec2 offset;
    Vec2 value;
  };
  // Radius 100, dead zone 0.2: 20 px gives nothing, the rim gives 1, halfway between 0.5.
  const Case cases[] = {
      {{0, 0}, {0, 0}},       {{15, 0}, {0, 0}},    {{0, -20}, {0, 0}},   {{60, 0}, {0.5f, 0}},
      {{0, 100}, {0, 1}},     {{-300, 0}, {-1, 0}}, {{300, 300}, {0.70711f, 0.70711f}},
  };
  for (const Case& c : cases) {
    // The value is (length / radius - dead zone) / (1 - dead zone) along the offset, held to
    // length 1: (300, 300) is 424 long and gives 0.70711 on each axis. At exactly 20 pixels the
    // result is still zero.
    Vec2 v = engine::stick_value(c.offset, 100, 0.2f);
    EXPECT_NEAR(v.x, c.value.x, 1e-4) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(v.y, c.value.y, 1e-4) << c.offset.x << "," << c.offset.y;
  }
  EXPECT_EQ(engine::stick_value({50, 0}, 0, 0.2f), (Vec2{0, 0})) << "no radius, no value";
  EXPECT_NEAR(engine::stick_value({50, 0}, 100, NAN).x, 0.5f, 1e-5) << "a NaN dead zone counts as none";
}

struct Sticks : UiFixture {
  engine::Object* root = nullptr;
  engine::TouchStick* left = nullptr;
  engine::TouchStick* right = nullptr;
  engine::VirtualInput& in() { return rt.input(); }

  engine::TouchStick* stick(const char* name, Vec2 amin, Vec2 amax, const char* h, const char* v, const char* tap = "") {
    // Zero position and size make the stick's area fill the region between its anchors exactly.
    engine::Object* o = place(root, name, amin, amax, {0, 0}, {0, 0});
    auto* s = o->add_component<engine::TouchStick>();
    s->horizontal = h;
    s->vertical = v;
    s->tap_button = tap;
    s->radius = 100;
    s->dead_zone = 0.2f;
    return s;
  }
  void SetUp() override {
    UiFixture::SetUp();
    root = make_canvas("MobileSingleStickControl");
    // The halves meet at x = 640, and a press goes to the stick of the side it lands on.
    left = stick("Move", {0, 0}, {0.5f, 1}, "Horizontal", "Vertical");
    right = stick("Turret", {0.5f, 0}, {1, 1}, "HTurret", "VTurret", "Comm");
  }
  void frame() { rt.tick(16667); }
};

TEST_F(Sticks, StickAppearsWhereTheThumbLandsAndGivesAxesPastTheDeadZone) {
  down({300, 200}, 7);
  EXPECT_TRUE(left->is_touched());
  EXPECT_EQ(left->center(), (Vec2{300, 200}));
  EXPECT_FALSE(right->is_touched());

  move({310, 200}, 7);  // inside the dead zone
  frame();
  EXPECT_EQ(in().get_axis("Horizontal"), 0.0f);
  EXPECT_FALSE(in().get_button("Horizontal")) << "resting in the dead zone is not holding the stick";

  move({300, 260}, 7);  // straight up, 60 % out: (0.6 - 0.2) / 0.8
  frame();
  EXPECT_NEAR(in().get_axis("Vertical"), 0.5f, 1e-5);
  EXPECT_EQ(in().get_axis("Horizontal"), 0.0f);
  EXPECT_TRUE(in().get_button_down("Horizontal")) << "both axes go down, also the one at zero";
  EXPECT_TRUE(in().get_button_down("Vertical"));

  // Far outside the circle and across into the other half: still this stick, length 1.
  move({1000, 800}, 7);
  // The offset (700, 600) is 922 long and is cut to length 1, about (0.76, 0.65), so the direction
  // survives the clamp.
  frame();
  Vec2 v{in().get_axis("Horizontal"), in().get_axis("Vertical")};
  EXPECT_NEAR(v.length(), 1.0f, 1e-4);
  EXPECT_GT(v.x, v.y);
  EXPECT_TRUE(left->is_touched());
  EXPECT_FALSE(right->is_touched());
  EXPECT_NEAR(distance(left->knob(), left->center()), 100.0f, 1e-3) << "the knob stays on the rim";

  up({1000, 800}, 7);
  frame();
  EXPECT_EQ(in().get_axis("Horizontal"), 0.0f);
  EXPECT_EQ(in().get_axis("Vertical"), 0.0f);
  EXPECT_TRUE(in().get_button_up("Horizontal"));
  EXPECT_FALSE(left->is_touched());
}

TEST_F(Sticks, TwoFingersDriveBothHalvesAtOnce) {
  down({200, 300}, 1);
  down({1000, 300}, 2);
  move({300, 300}, 1);
  move({1000, 200}, 2);
  frame();
  // Each finger has moved 100 pixels, the full radius: one to the right, the other down.
  EXPECT_NEAR(in().get_axis("Horizontal"), 1.0f, 1e-5);
  EXPECT_NEAR(in().get_axis("VTurret"), -1.0f, 1e-5);
  // HTurret counts as held although its axis is 0, as both axes of a stick go down together.
  EXPECT_TRUE(in().get_button("HTurret"));
  up({300, 300}, 1);
  frame();
  EXPECT_EQ(in().get_axis("Horizontal"), 0.0f);
  EXPECT_NEAR(in().get_axis("VTurret"), -1.0f, 1e-5) << "the other finger keeps its stick";
}

TEST_F(Sticks, ASecondFingerOnABusyStickIsSwallowed) {
  down({200, 300}, 1);
  EXPECT_TRUE(down({250, 300}, 2));
  // A full 100 pixels up would drive Vertical to 1 if this finger had a hold on the stick.
  move({250, 400}, 2);
  frame();
  EXPECT_EQ(in().get_axis("Vertical"), 0.0f);
  EXPECT_EQ(left->center(), (Vec2{200, 300}));
}

TEST_F(Sticks, KeyboardAndTouchCombine) {
  in().set_axis("Horizontal", -0.5f, engine::input_source::kKeyboard);
  down({200, 300}, 1);
  move({220, 300}, 1);  // dead zone: the keyboard's value shows
  frame();
  EXPECT_FLOAT_EQ(in().get_axis("Horizontal"), -0.5f);
  move({300, 300}, 1);
  frame();
  EXPECT_FLOAT_EQ(in().get_axis("Horizontal"), 1.0f) << "the larger deflection wins";
}

TEST_F(Sticks, AQuickTapAimsThroughThePointerForOneFrame) {
  tap({900, 500}, 3);
  // The tap is over before the tick, and still has to show as a press in this frame and as a
  // release in the next.
  frame();
  EXPECT_TRUE(in().get_button_down("Comm"));
  EXPECT_EQ(in().pointer_position(), (Vec2{900, 500}));
  frame();
  EXPECT_FALSE(in().get_button("Comm"));
  EXPECT_TRUE(in().get_button_up("Comm"));

  // A drag is no tap; nor is a long press.
  down({900, 500}, 3);
  // The finger goes 90 pixels out and returns to where it began, so comparing just the start and
  // end points would mistake this for a tap.
  move({990, 500}, 3);
  move({900, 500}, 3);
  up({900, 500}, 3);
  frame();
  EXPECT_FALSE(in().get_button_down("Comm"));
  down({900, 500}, 3);
  rt.run_frames(30);
  up({900, 500}, 3);
  frame();
  EXPECT_FALSE(in().get_button_down("Comm"));
  tap({200, 500}, 4);
  frame();
  EXPECT_FALSE(in().get_button_down("Comm")) << "the move stick has no tap button";
}

TEST_F(Sticks, ButtonsOverTheStickAreasTakeTheirFingers) {
  // Centred at pixel (1160, 120), inside the right stick's half. It is created after the sticks,
  // so it lies in front of them and gets the press.
  engine::Object* o = place(root, "Fire", {1, 0}, {1, 0}, {-120, 120}, {100, 100});
  o->add_component<engine::Image>();
  // No button name is set here, so the Fire1 read below is the one TouchButton starts with.
  auto* fire = o->add_component<engine::TouchButton>();
  Vec2 on_fire{1280 - 120, 120};
  down(on_fire, 5);
  frame();
  EXPECT_TRUE(in().get_button_down("Fire1"));
  EXPECT_FALSE(right->is_touched());
  move({700, 600}, 5);  // slides off: still firing
  frame();
  EXPECT_TRUE(in().get_button("Fire1"));
  down({900, 500}, 6);  // the turret stick works beside it
  EXPECT_TRUE(right->is_touched());
  up({700, 600}, 5);
  frame();
  EXPECT_FALSE(in().get_button("Fire1"));
  EXPECT_FALSE(fire->is_held());
}

TEST_F(Sticks, TwoPlayersEachHaveTheirOwnHalf) {
  // The two-player set-up: each half is one player's movement, taps aim and fire.
  left->tap_button = "Comm";
  right->horizontal = "Horizontal2";
  right->vertical = "Vertical2";
  right->tap_button = "Comm2";
  down({300, 300}, 1);
  down({900, 300}, 2);
  move({200, 300}, 1);
  move({900, 400}, 2);
  frame();
  EXPECT_NEAR(in().get_axis("Horizontal"), -1.0f, 1e-5);
  EXPECT_NEAR(in().get_axis("Vertical2"), 1.0f, 1e-5);
  EXPECT_EQ(in().get_axis("Vertical"), 0.0f);
  EXPECT_EQ(in().get_axis("Horizontal2"), 0.0f);
  // Both sticks are freed first, because a busy one would swallow the third finger. These two
  // releases end drags of 100 pixels and so count as no taps.
  up({200, 300}, 1);
  up({900, 400}, 2);
  tap({1100, 100}, 3);
  frame();
  EXPECT_TRUE(in().get_button_down("Comm2"));
  EXPECT_FALSE(in().get_button_down("Comm"));
}

TEST_F(Sticks, DisablingTheControlsLetsEverythingGo) {
  down({200, 300}, 1);
  move({300, 300}, 1);
  frame();
  ASSERT_TRUE(in().get_button("Horizontal"));
  root->set_active(false);
  // The finger is still down, so the release seen here comes from switching the canvas off and not
  // from a pointer event.
  frame();
  EXPECT_EQ(in().get_axis("Horizontal"), 0.0f);
  EXPECT_TRUE(in().get_button_up("Horizontal"));
  up({300, 300}, 1);  // the late release of a finger that is no longer tracked is harmless
  root->set_active(true);
  EXPECT_FALSE(left->is_touched());
}

}  // namespace

namespace {

TEST(TouchOverlay, ShowsForTouchAndStepsAsideForOtherDevices) {
  using engine::input_source::kController;
  using engine::input_source::kKeyboard;
  using engine::input_source::kMouse;
  using engine::input_source::kTouch;
  struct Case {
    bool touch_first;
    int device;  // -1: nothing noted
    double seconds_since_touch;
    bool shown;
  } cases[] = {
      {false, -1, 0, true},     // headless and tests: nothing noted, shown
      {false, kTouch, 1, true},  // a laptop's touch screen just touched
      {false, kTouch, 5, false},  // ... and left alone for a while
      {false, kMouse, 0, false},
      {true, kTouch, 60, true},   // a phone keeps them while touch is in use
      {true, kKeyboard, 0, false},
      {true, kController, 0, false},
  };
  for (const Case& c : cases) {
    // A new input for each case keeps a device noted in one from carrying into the next.
    engine::VirtualInput input;
    input.set_touch_first(c.touch_first);
    if (c.device >= 0) input.note_device(c.device, 100);
    // The device is noted at time 100 and the limit is 4: after a touch, the controls show at 101
    // but not at 105, unless touch_first is set, which keeps them even at 160.
    EXPECT_EQ(engine::touch_controls_wanted(input, 100 + c.seconds_since_touch, 4), c.shown)
        << "touch_first " << c.touch_first << " device " << c.device << " after " << c.seconds_since_touch;
  }
}

}  // namespace

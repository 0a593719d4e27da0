/*
 * Checks which widget gets a press, click or key, and what is left for the game. Routing sets up a
 * canvas with the button ok in its middle and counts its clicks; the tests add widgets in front
 * of, behind or beside it. Events go in through the fixture's down, move, up and tap. down tells
 * whether the interface took the press, and one it did not take drives the virtual pointer of
 * rt.input() instead. Events without an id belong to the mouse pointer, so tests with several
 * fingers pass their own ids.
 */
#include <vector>

#include "engine/input/virtual_input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using uitest::UiFixture;

struct Routing : UiFixture {
  engine::Object* root = nullptr;
  engine::Button* ok = nullptr;
  int clicks = 0;
  void SetUp() override {
    UiFixture::SetUp();
    root = make_canvas();
    // The button covers x -100 to 100 and y -40 to 40 in canvas units. The helper sets
    // min_touch_size to 0, so hits end at that edge.
    ok = button(root, "ok", {0, 0}, {200, 80}, &clicks);
  }
};

TEST_F(Routing, ClickNeedsPressAndReleaseOverTheSameButton) {
  struct Case {
    const char* what;
    Vec2 press, release;
    int clicks;
  };
  const Case cases[] = {
      {"press and release inside", {0, 0}, {90, 30}, 1},
      {"released outside", {0, 0}, {150, 0}, 0},
      {"pressed outside, released inside", {150, 0}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    down(at(c.press));
    move(at(c.release));
    up(at(c.release));
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_FALSE(ok->is_pressed()) << c.what;
  }
}

TEST_F(Routing, DriftingOffShowsReleasedAndComingBackStillClicks) {
  down(at({0, 0}));
  EXPECT_TRUE(ok->is_pressed());
  EXPECT_EQ(ok->current_state(), engine::Selectable::State::PRESSED);
  // x = 300 is 200 units past the edge. is_pressed follows whether the finger is over the button,
  // while the hold itself lasts until release, which is why coming back can still click.
  move(at({300, 0}));
  EXPECT_FALSE(ok->is_pressed());
  move(at({10, 0}));
  EXPECT_TRUE(ok->is_pressed());
  up(at({10, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, WhatCannotBeClickedDoesNothingButStillCoversWhatIsBehind) {
  int behind = 0;
  // Sort order -1 puts this canvas behind the fixture's one at 0. Its 400x400 button covers the
  // same point, so a press leaking past ok would be counted in behind.
  engine::Object* back_canvas = make_canvas("Back", -1);
  button(back_canvas, "behind", {0, 0}, {400, 400}, &behind);

  ok->set_interactable(false);
  EXPECT_TRUE(down(at({0, 0}))) << "the press is taken by the disabled button";
  up(at({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(ok->current_state(), engine::Selectable::State::DISABLED);

  ok->set_interactable(true);
  root->add_component<engine::CanvasGroup>()->interactable = false;
  tap(at({0, 0}));
  EXPECT_EQ(clicks, 0) << "a non-interactable group disables the button in it";
  EXPECT_EQ(behind, 0);
}

TEST_F(Routing, GroupsThatDoNotBlockRaycastsLetPointersThrough) {
  // A full-screen overlay in front of the button.
  engine::Object* overlay = place(root, "overlay", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // The overlay is a later sibling than ok and so in front of it; the Image is what catches the
  // pointer.
  overlay->add_component<engine::Image>();
  tap(at({0, 0}));
  EXPECT_EQ(clicks, 0) << "an image in front blocks";

  auto* group = overlay->add_component<engine::CanvasGroup>();
  group->blocks_raycasts = false;
  tap(at({0, 0}));
  EXPECT_EQ(clicks, 1) << "its group lets the click through to the button";

  group->blocks_raycasts = true;
  overlay->get_component<engine::Image>()->raycast_target = false;
  tap(at({0, 0}));
  EXPECT_EQ(clicks, 2) << "an image that is no raycast target lets it through as well";
}

TEST_F(Routing, TheFrontCanvasAndTheLaterSiblingGetThePress) {
  int front = 0, sibling = 0;
  engine::Object* top = make_canvas("Top", 5);
  button(top, "front", {0, 0}, {50, 50}, &front);
  tap(at({0, 0}));
  EXPECT_EQ(front, 1);
  EXPECT_EQ(clicks, 0);

  button(root, "later", {80, 0}, {100, 80}, &sibling);
  // x = 70 lies in both buttons: ok ends at 100 and the later one spans 30 to 130.
  tap(at({70, 0}));
  EXPECT_EQ(sibling, 1) << "drawn after the first button, so in front of it";
  EXPECT_EQ(clicks, 0);
}

TEST_F(Routing, SeveralFingersPressSeveralButtonsAtOnce) {
  int other = 0;
  button(root, "other", {-400, 0}, {200, 80}, &other);
  down(at({0, 0}), 1);
  down(at({-400, 0}), 2);
  EXPECT_EQ(engine::UiSystem::of(rt).held_pointer_count(), 2u);
  // The fingers lift in reverse order, so each release has to find its own button by pointer id.
  up(at({-400, 0}), 2);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(clicks, 0) << "the first finger is still down";
  up(at({0, 0}), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, ClickCallbacksRunFromASnapshot) {
  std::vector<std::string> calls;
  engine::CallbackId second = 0;
  // This callback changes the list while the click is running through it. The removed one is still
  // called and the added one has to wait for another click. second is declared beforehand because
  // the lambda reads it by reference, once the line below has set it.
  ok->on_click.add([&] {
    calls.push_back("first");
    ok->on_click.remove(second);
    ok->on_click.add([&] { calls.push_back("added"); });
  });
  second = ok->on_click.add([&] { calls.push_back("second"); });
  tap(at({0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Routing, ClickSoundHookHearsEveryClickThatAsksForIt) {
  int sounds = 0;
  engine::Selectable::set_click_sound_hook([&](engine::Selectable&) { ++sounds; });
  tap(at({0, 0}));
  ok->click_sound = false;
  tap(at({0, 0}));
  // The hook is set through a static function and captures a local by reference, so it must be
  // cleared before sounds goes out of scope.
  engine::Selectable::set_click_sound_hook(nullptr);
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Routing, EnterClicksTheFocusedButtonElseTheFrontmostDefault) {
  int other = 0;
  engine::Button* b = button(root, "other", {-400, 0}, {200, 80}, &other);
  b->is_default = true;
  EXPECT_TRUE(engine::ui_key(rt, engine::UiKey::kEnter));
  EXPECT_EQ(other, 1);
  // Nothing has the focus yet and ok is no default, so with this button disabled Enter finds no
  // taker.
  b->set_interactable(false);
  EXPECT_FALSE(engine::ui_key(rt, engine::UiKey::kEnter)) << "a disabled default is skipped";

  tap(at({0, 0}));  // focuses ok
  EXPECT_TRUE(engine::ui_key(rt, engine::UiKey::kEnter));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(other, 1);
  ok->object().set_active(false);
  EXPECT_FALSE(engine::ui_key(rt, engine::UiKey::kEnter)) << "focus ends with the object";
}

// A dialog over the screen, its dimming catching every tap: keys reach only the dialog, as a
// finger does, even while the focus still sits on a button behind it.
TEST_F(Routing, KeysStayInTheDialogThatCoversTheScreen) {
  engine::Button* behind_default = button(root, "battle", {400, -250}, {200, 80});
  behind_default->is_default = true;
  tap(at({0, 0}));  // focuses ok, which then opens the dialog
  engine::Object* dialog = place(root, "dialog", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  dialog->add_component<engine::Image>();  // the dimming
  int bought = 0, back = 0;
  button(dialog, "buy", {150, -100}, {200, 80}, &bought)->is_default = true;
  button(dialog, "back", {-150, -100}, {200, 80}, &back);

  ASSERT_EQ(clicks, 1);
  EXPECT_TRUE(engine::ui_key(rt, engine::UiKey::kEnter));
  EXPECT_EQ(clicks, 1) << "the focused button is under the dialog";
  EXPECT_EQ(bought, 1) << "Enter presses the dialog's default";

  auto& ui = engine::UiSystem::of(rt);
  // The first step enters the dialog at buy, and the second goes left from x = 150 to back at x =
  // -150, which Enter then clicks.
  ASSERT_TRUE(ui.navigate({-1, 0}));  // onto the dialog's default first, from a covered focus
  ASSERT_TRUE(ui.navigate({-1, 0}));
  EXPECT_TRUE(engine::ui_key(rt, engine::UiKey::kEnter));
  EXPECT_EQ(back, 1);
  // battle is at y = -250, below the dialog's buttons at -100, and still must not be reached.
  EXPECT_FALSE(ui.navigate({0, -1})) << "nothing of the dialog lies below; the screen behind is out of reach";

  dialog->set_active(false);
  tap(at({0, 0}));
  EXPECT_TRUE(engine::ui_key(rt, engine::UiKey::kEnter));
  EXPECT_EQ(clicks, 3) << "with the dialog gone the focused button takes Enter again";
}

TEST_F(Routing, HiddenOrMaskedButtonsCannotBePressed) {
  ok->object().parent()->find("ok")->set_active(false);
  tap(at({0, 0}));
  EXPECT_EQ(clicks, 0);
  ok->object().set_active(true);

  // A mask that shows only the left half of the button.
  engine::Object* view = place(root, "view", {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, 0}, {100, 300});
  view->add_component<engine::RectMask>();
  int masked = 0;
  button(view, "masked", {50, 0}, {200, 80}, &masked);
  tap(at({50, 0}));
  EXPECT_EQ(masked, 0) << "clipped away";
  tap(at({-50, 0}));
  EXPECT_EQ(masked, 1);
}

TEST_F(Routing, SmallButtonsGrowToAFingertip) {
  engine::ui_set_screen(rt, {1280, 720}, 2.0f);  // 2 pixels per point: 44 pt = 88 px
  engine::Button* tiny = button(root, "tiny", {-400, 0}, {20, 20});
  tiny->min_touch_size = 44;
  int hits = 0;
  tiny->on_click.add([&] { ++hits; });
  // 88 pixels make 44 to each side of the centre, at one pixel per unit: 40 is inside although the
  // image ends at 10, and 50 is outside.
  tap(at({-400 + 40, 0}));
  EXPECT_EQ(hits, 1);
  tap(at({-400 + 50, 0}));
  EXPECT_EQ(hits, 1) << "beyond the fingertip-sized area";
}

TEST_F(Routing, ToggleFlipsOnClickAndShowsItsCheck) {
  engine::Object* t = place(root, "toggle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {60, 60});
  t->add_component<engine::Image>();
  engine::Object* check = place(t, "check", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* toggle = t->add_component<engine::Toggle>();
  toggle->check_graphic.target = check->handle();
  std::vector<bool> seen;
  toggle->on_value_changed.add([&](bool v) { seen.push_back(v); });
  // The toggle starts on without a call, so the first tap turns it off and the second on, which
  // gives false, true in seen.
  toggle->set_is_on_without_notify(true);
  EXPECT_TRUE(seen.empty());
  tap(at({0, 200}));
  EXPECT_FALSE(toggle->get_is_on());
  EXPECT_FALSE(check->active_self());
  tap(at({0, 200}));
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(check->active_self());
  toggle->set_is_on(true);
  EXPECT_EQ(seen.size(), 2u) << "no change, no call";
}

TEST_F(Routing, PointersOnNoWidgetDriveTheVirtualPointer) {
  EXPECT_FALSE(down({100, 100}));
  // The pressed-this-frame flag is read after a tick, while the move and the release below show at
  // once without one.
  rt.tick(16667);
  EXPECT_TRUE(rt.input().pointer_down());
  EXPECT_TRUE(rt.input().pointer_pressed_this_frame());
  move({120, 130});
  EXPECT_EQ(rt.input().pointer_position(), (Vec2{120, 130}));
  up({120, 130});
  EXPECT_FALSE(rt.input().pointer_down());
  EXPECT_TRUE(down(at({0, 0})));
  EXPECT_FALSE(rt.input().pointer_down()) << "a press on a button is the button's";
}

TEST_F(Routing, APressHeldByAWidgetThatGoesAwayIsDropped) {
  down(at({0, 0}));
  ok->object().set_active(false);
  move(at({10, 0}));
  // The button is active again before the release, so a check made just at release time would
  // count a click. The press has to be lost while ok is away.
  ok->object().set_active(true);
  up(at({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(engine::UiSystem::of(rt).held_pointer_count(), 0u);
}

}  // namespace

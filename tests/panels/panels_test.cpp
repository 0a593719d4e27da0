/*
 * Exercises the pause panel, its radar switch, the game-over panel and the fade image, mostly on
 * prefabs built by the fixture under a fresh canvas. Calls and clicks start a slide or a fade,
 * stepped frames carry it on, and the tests check position, time scale, callbacks and active state
 * on the way and at the end. The kinds of time differ: the pause panel slides in real time because
 * it has stopped the game, while the fade follows game time and halts with it.
 */
#include <cmath>

#include "engine/events/messenger.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/game_events.h"
#include "game/panels/fade_image.h"
#include "game/panels/panel_game_over.h"
#include "game/panels/panel_pause.h"
#include "panel_fixture.h"

namespace {

using paneltest::PanelFixture;

struct PausePanel : PanelFixture {
  engine::Object* root = nullptr;
  PanelPause* pause = nullptr;
  engine::Object* panel = nullptr;
  // A failed assertion in here makes gtest skip the test body, so the tests can use these pointers
  // without checking them again.
  void SetUp() override {
    root = build("Prefabs/UI/PanelPause");
    ASSERT_NE(root, nullptr);
    pause = root->get_component<PanelPause>();
    panel = root->find("Panel");
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(panel, nullptr);
  }
};

TEST_F(PausePanel, ShowStopsTimeAndHideRestartsItWhenTheSlideEnds) {
  EXPECT_FALSE(pause->isActivePanel());
  EXPECT_FALSE(root->find("Fade")->active_self());
  pause->ShowPanel();
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(pause->isActivePanel());
  // 61 frames of 1/60 s are just over one second, enough for the whole slide.
  game.step(61);  // the slide runs in real time while the game stands
  EXPECT_EQ(panel->local_position(), engine::Vec3(0, 0, 0));
  EXPECT_NEAR(part<engine::Image>(root, "Fade")->color.a, 0.9f, 1e-4);

  pause->HidePanel();
  game.step(30);
  // Halfway out the game still stands and the panel still counts as active; both change when the
  // slide ends, so play does not resume behind a visible panel.
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(pause->isActivePanel());
  game.step(31);
  EXPECT_EQ(time_scale(), 1);
  EXPECT_FALSE(pause->isActivePanel());
  EXPECT_FALSE(root->find("Fade")->active_self());
}

TEST_F(PausePanel, ResumeDuringTheSlideInWinsAndLeavesFromTheCentre) {
  pause->ShowPanel();
  game.step(20);
  // A third of the way in, the panel is still well to the right of its resting place at x = 0.
  EXPECT_GT(panel->local_position().x, 100);
  pause->HidePanel();
  game.step(1);
  // The slide-out starts at 0 and not at the current x, so after a single frame the panel is
  // already on the negative side.
  EXPECT_LT(panel->local_position().x, 0);  // from the centre towards the exit side
  game.step(60);
  EXPECT_FALSE(pause->isActivePanel());
  EXPECT_EQ(time_scale(), 1);
}

TEST_F(PausePanel, ButtonsActOncePerShowing) {
  int back = 0, replay = 0;
  pause->OnClickBack.add([&] { ++back; });
  pause->OnClickReplay.add([&] { ++replay; });
  pause->ShowPanel();
  game.step(61);
  click(root, "Panel/ButtonExit");
  click(root, "Panel/ButtonExit");  // while sliding out
  // A different button, but the first click has used up this showing, so it is ignored as well.
  click(root, "Panel/ButtonReplay");
  EXPECT_EQ(back, 1);
  EXPECT_EQ(replay, 0);
  game.step(61);
  pause->ShowPanel();
  // Showing the panel again re-arms the buttons at once; this click comes before the slide-in has
  // moved a frame.
  click(root, "Panel/ButtonReplay");
  EXPECT_EQ(replay, 1);
}

TEST_F(PausePanel, LevelText) {
  pause->SetLevelText(12);
  EXPECT_EQ(part<engine::Text>(root, "Panel/TextLevel")->text, "Level: 12");
}

// The radar switch shows the stored choice; a missing one is stored as on.
struct RadarSwitch : PanelFixture {};

TEST_F(RadarSwitch, FollowsTheStoreAndWritesChanges) {
  struct Case {
    bool stored;
    int value;
    bool on;
  };
  // A missing key counts as on, and otherwise just the positive values do: 0 and -1 are off, 3 is
  // on.
  for (Case c : {Case{false, 0, true}, Case{true, 0, false}, Case{true, 3, true}, Case{true, -1, false}}) {
    // The store is emptied each round, so in the first case the key found at the end must have
    // been written by the panel.
    engine::global_store().reset_in_memory();
    if (c.stored) engine::global_store().set_int("RADAR_ON", c.value);
    engine::Object* root = build("Prefabs/UI/PanelPause");
    auto* toggle = part<engine::Toggle>(root, "Panel/ButtonRadar");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->get_is_on(), c.on) << c.stored << " " << c.value;
    EXPECT_TRUE(engine::global_store().has_key("RADAR_ON"));
  }
  int broadcasts = 0;
  struct Listener {
    int* n;
    // Starts as true so that a broadcast of false can be told from no broadcast.
    bool last = true;
    void on(bool v) { ++*n, last = v; }
  } listener{&broadcasts};
  // Listening starts before the panel is built, so the count of 1 also shows that building it
  // broadcasts nothing.
  rt().messenger().add_listener(GameEvents::Radar, &listener, &Listener::on);
  engine::global_store().reset_in_memory();
  engine::Object* root = build("Prefabs/UI/PanelPause");
  part<engine::Toggle>(root, "Panel/ButtonRadar")->set_is_on(false);
  EXPECT_EQ(engine::global_store().get_int("RADAR_ON", 7), 0);
  EXPECT_EQ(broadcasts, 1);
  EXPECT_FALSE(listener.last);
  // The listener lives on the stack and must be removed before it goes out of scope.
  rt().messenger().remove_listener(GameEvents::Radar, &listener, &Listener::on);
}

struct GameOverPanel : PanelFixture {
  engine::Object* root = nullptr;
  PanelGameOver* over = nullptr;
  void SetUp() override {
    root = build("Prefabs/UI/PanelGameOver");
    ASSERT_NE(root, nullptr);
    over = root->get_component<PanelGameOver>();
    ASSERT_NE(over, nullptr);
  }
};

TEST_F(GameOverPanel, PriceAndTheMoneyButton) {
  // The arguments are the money held and the price: 999 against 1000 locks the money button, while
  // the equal amounts further down unlock it.
  over->ShowPanel(999, 1000);
  EXPECT_EQ(part<engine::Text>(root, "Panel/ButtonMoney/Text")->text, "1000");
  EXPECT_FALSE(part<engine::Button>(root, "Panel/ButtonMoney")->is_interactable());
  EXPECT_TRUE(part<engine::Button>(root, "Panel/ButtonMove")->is_interactable());
  EXPECT_EQ(time_scale(), 1);  // the game goes on behind it
  over->ShowPanel(2000, 2000);
  EXPECT_TRUE(part<engine::Button>(root, "Panel/ButtonMoney")->is_interactable());
}

TEST_F(GameOverPanel, OneContinuePerShowing) {
  int money = 0, move = 0;
  over->OnClickMoney.add([&] { ++money; });
  over->OnClickMove.add([&] { ++move; });
  over->ShowPanel(5000, 1000);
  click(root, "Panel/ButtonMoney");
  click(root, "Panel/ButtonMoney");
  // The two ways to continue share one choice per showing, so after the money button this click
  // has no effect.
  click(root, "Panel/ButtonMove");
  EXPECT_EQ(money, 1);
  EXPECT_EQ(move, 0);
  game.step(30);
  EXPECT_LT(root->find("Panel")->local_position().x, 0);
  game.step(32);  // the first step of a slide started before any frame counts nothing
  EXPECT_FALSE(over->isActivePanel());
}

struct Fade : PanelFixture {
  FadeImage* fade = nullptr;
  engine::Image* image = nullptr;
  void SetUp() override {
    engine::Object* o = rt().scene().create_object("ImageFade");
    image = o->add_component<engine::Image>();
    fade = o->add_component<FadeImage>();
  }
};

TEST_F(Fade, AlphaIsClamped) {
  // NaN needs a case of its own because it fails every comparison and can slip through a plain
  // range check; it must become 0.
  for (auto [in, out] : {std::pair{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.4f, 0.4f}, {NAN, 0.0f}}) {
    fade->set_AlphaFade(in);
    EXPECT_EQ(fade->AlphaFade(), out) << in;
  }
}

TEST_F(Fade, RunsInGameTimeAndOnlyTheLastRequestCallsBack) {
  EXPECT_FALSE(image->enabled());
  int first = 0, second = 0;
  // The second request replaces this one, whose callback is dropped and not run late.
  fade->SetFade(true, [&] { ++first; });
  fade->SetFade(true, [&] { ++second; });
  rt().time().set_time_scale(0);
  // Two seconds of frames at time scale 0 must not move the fade at all.
  game.step(120);
  EXPECT_EQ(second, 0);
  EXPECT_NEAR(image->color.a, 0, 1e-6);
  rt().time().set_time_scale(1);
  game.step(62);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(image->color.a, 1, 1e-6);

  fade->Black();
  fade->SetFade(false);
  game.step(62);
  // Once faded out, the image is disabled again, as it was before the first fade.
  EXPECT_FALSE(image->enabled());
}

}  // namespace

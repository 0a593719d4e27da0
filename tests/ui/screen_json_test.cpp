/*
 * Loads the Pause screen from its data and uses it the way a player would. SetUp registers the
 * components, instantiates the template and ticks once. The test then looks up objects by path,
 * moves the panel in and out by its local position, and sends taps and keys. Its steps build on
 * one another, so their order matters.
 */
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using uitest::UiFixture;

struct Screen : UiFixture {
  engine::Object* canvas = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    engine::register_ui_components();
    rt.assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/ui"});
    engine::LoadErrors errors;
    auto t = rt.assets().load_template("Screens/Pause", errors);
    // A fatal failure here makes gtest skip the test body, so canvas is not used while null. Load
    // messages fail the test too, even when a template came back.
    ASSERT_TRUE(t);
    for (auto& m : errors.messages) ADD_FAILURE() << m;
    canvas = engine::instantiate(*t, rt.scene());
    rt.tick(16667);
  }
};

TEST_F(Screen, APanelFromDataSlidesInAndWorks) {
  engine::Object* panel = canvas->find("Panel");
  ASSERT_NE(panel, nullptr);
  auto* play = panel->find("ButtonPlay")->get_component<engine::Button>();
  auto* radar = panel->find("ButtonRadar")->get_component<engine::Toggle>();
  auto* level = panel->find("TextLevel")->get_component<engine::Text>();
  ASSERT_TRUE(play && radar && level);
  EXPECT_EQ(level->color, (engine::Color{1, 224 / 255.0f, 168 / 255.0f, 1}));
  EXPECT_EQ(level->alignment, engine::TextAnchor::MIDDLE_CENTER);
  EXPECT_FALSE(panel->find("ButtonRadar/Check")->active_self()) << "the toggle starts off";

  int plays = 0;
  play->on_click.add([&] { ++plays; });
  tap(at({0, 0}));
  EXPECT_EQ(plays, 0) << "the panel waits off screen at x = 2000";
  EXPECT_TRUE(engine::ui_key(rt, engine::UiKey::kEnter)) << "a default button off screen is still the default";
  EXPECT_EQ(plays, 1);

  panel->set_local_position({0, 0, 0});
  tap(at({0, 0}));
  EXPECT_EQ(plays, 2);
  // The finger stays down during the draw, because the sprite is picked then from the button's
  // current state.
  down(at({0, 0}));
  engine::DrawList list;
  list.reset(1280, 720);
  canvas->get_component<engine::Canvas>()->draw_screen(list);  // looks are refreshed on draw
  EXPECT_EQ(panel->find("ButtonPlay")->get_component<engine::Image>()->shown_sprite(), "Sprites/UI/button_pressed");
  up(at({0, 0}));
  tap(at({0, -120}));
  EXPECT_TRUE(radar->get_is_on());
  EXPECT_TRUE(panel->find("ButtonRadar/Check")->active_self());

  // With the panel gone, the shown overlay takes the presses meant for the game behind it.
  panel->set_local_position({-2000, 0, 0});
  // With nothing under the point the press is not taken, which shows that the overlay is what
  // catches the next one.
  EXPECT_FALSE(down(at({0, 0}), 9));
  up(at({0, 0}), 9);
  canvas->find("Fade")->set_active(true);
  EXPECT_TRUE(down(at({0, 0}), 9));
  up(at({0, 0}), 9);
}

}  // namespace

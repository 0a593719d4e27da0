/*
 * Checks that the Play button of the launch scene and of the showcase scene leads to the menu. The
 * buttons' on_click events are invoked directly, and one more step carries out the scene change.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "support/scenario.h"

namespace {

TEST(TitleScene, PlayCountsTheLaunchAndOpensTheMenu) {
  test::Scenario s;
  ASSERT_TRUE(s.load(app::kLaunchScene));
  s.step();
  engine::Object* play = s.find("Canvas/ButtonPlay");
  ASSERT_NE(play, nullptr);
  auto* button = play->get_component<engine::Button>();
  ASSERT_NE(button, nullptr);
  button->on_click.invoke();
  EXPECT_EQ(s.runtime().scene().name(), app::kLaunchScene) << "the change waits for the end of the frame";
  s.step();
  EXPECT_EQ(s.runtime().scene().name(), "menu");
  // The fallback is 0, so 1 shows that Play itself counted this launch.
  EXPECT_EQ(engine::global_store().get_int("GameStart", 0), 1);
  EXPECT_EQ(engine::global_store().get_int("GameUpdate", 0), 99999);
}

}  // namespace

namespace {

TEST(ShowcaseScene, PlayOpensTheMenu) {
  test::Scenario s;
  ASSERT_TRUE(s.load("showcase"));
  s.step();
  engine::Object* play = s.find("Canvas/ButtonPlay");
  ASSERT_NE(play, nullptr);
  play->get_component<engine::Button>()->on_click.invoke();
  s.step();
  EXPECT_EQ(s.runtime().scene().name(), "menu");
}

}  // namespace

// Mission checkers on a hand-built "Level": they poll slowly and report "NextLevel" once.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "engine/render/camera.h"
#include "engine/ui/text_table.h"
#include "game/core/game_events.h"
#include "game/missions/main_target_level.h"
#include "game/missions/mission_property.h"
#include "game/missions/target_checkers.h"
#include "support/scenario.h"

namespace {

using TargetLevel = MainTargetLevel::TargetLevel;

// A level built by hand instead of loaded, so a case can choose the mission and the number of
// targets. The pointers are borrowed from the scene, stay null until build() has run, and dangle
// once the scenario is gone.
struct MissionWorld {
  test::Scenario game;
  engine::Object* level = nullptr;
  engine::Object* enemies = nullptr;
  engine::Object* buildings = nullptr;
  MainTargetLevel* target = nullptr;

  // Builds the tree Level > Enemy, Building and ends with one step, so the woken mission has had a
  // frame to set itself up before a test looks at it. Enemies all stand at the same point;
  // buildings stay where they were created.
  void build(TargetLevel kind, int enemy_count, int building_count, engine::Vec2 enemy_at = {0, 0}) {
    engine::Scene& scene = game.runtime().scene();
    engine::Object* cam = scene.create_object("Main Camera");
    cam->add_component<engine::Camera>();
    level = scene.create_object("Level");
    level->set_active(false);  // the mission is set before it wakes
    enemies = scene.create_object("Enemy", level);
    buildings = scene.create_object("Building", level);
    for (int i = 0; i < enemy_count; ++i) scene.create_object("enemy", enemies)->set_position(enemy_at);
    for (int i = 0; i < building_count; ++i) scene.create_object("building", buildings);
    target = level->add_component<MainTargetLevel>();
    target->m_target_level = kind;
    level->set_active(true);
    game.step();
  }
  // The count is cumulative over the life of the scenario, so a test expects totals and not
  // differences.
  int64_t won() { return game.runtime().messenger().broadcast_count("NextLevel"); }
  // Walks by index against the live child count. This reaches each child only as long as destroy()
  // leaves the list alone until the frame is processed, so callers step the game before checking
  // the outcome.
  void clear(engine::Object* container) {
    for (std::size_t i = 0; i < container->child_count(); ++i) engine::destroy(container->child(i));
  }
};

struct Missions : ::testing::Test, MissionWorld {};

TEST_F(Missions, EachTargetIsCheckedAtItsOwnPace) {
  struct Case {
    TargetLevel kind;
    bool clear_enemies, clear_buildings;
    double never_before, by;  // seconds after clearing
    const char* text;
  };
  // The limits sit just above the slowest report expected of each mission: a report due within 5
  // seconds must be counted by 5.1, one due within 6 seconds by 6.1.
  const Case cases[] = {
      {TargetLevel::KILL_ALL_ENEMY, true, false, 0, 5.1, "KILL ALL ENEMY"},
      {TargetLevel::DESTROY_ENEMY_BUILDINGS, false, true, 0, 6.1, "DESTROY ALL BUILDINGS"},
      {TargetLevel::KILL_ENEMY_AND_DESTROY_BUILDINGS, true, true, 0, 5.1, "KILL ALL ENEMY AND DESTROY ALL BUILDINGS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // A new world for each row, because the report count and a finished mission would carry over
    // into the next one.
    MissionWorld m;
    m.build(c.kind, 2, 1);
    EXPECT_EQ(m.target->TextBrifing(), c.text);
    // 11 seconds is longer than the largest limit in the table, so a checker that ignored standing
    // targets would have reported by now.
    m.game.step_seconds(11);
    EXPECT_EQ(m.won(), 0) << "targets still stand";
    if (c.clear_enemies) m.clear(m.enemies);
    if (c.clear_buildings) m.clear(m.buildings);
    m.game.step_seconds(c.by);
    EXPECT_EQ(m.won(), 1);
    // Another 12 seconds leaves room for further polls; a checker that kept reporting on an empty
    // level would raise the count above 1.
    m.game.step_seconds(12);
    EXPECT_EQ(m.won(), 1) << "once";
    EXPECT_EQ(m.target->TextBrifing(), "MISSION COMPLETE");
  }
}

// The single enemy goes and the single building stays, so the combined mission has to require both
// lists to be empty.
TEST_F(Missions, EnemiesDownButABuildingStandingIsNoWin) {
  build(TargetLevel::KILL_ENEMY_AND_DESTROY_BUILDINGS, 1, 1);
  clear(enemies);
  game.step_seconds(12);
  EXPECT_EQ(won(), 0);
}

// The steps bracket the delay: nothing at 7.9 seconds after the event, one report at 8.1. Unlike
// the polled missions this one is not finished by its first report, since each BossDestroy starts
// a delay of its own.
TEST_F(Missions, TheBossMissionEndsEightSecondsAfterEachBossFell) {
  build(TargetLevel::KILL_THE_BOSS, 0, 0);
  game.step_seconds(20);
  EXPECT_EQ(won(), 0);
  game.runtime().messenger().broadcast(GameEvents::BossDestroy);
  game.step_seconds(7.9);
  EXPECT_EQ(won(), 0);
  game.step_seconds(0.2);
  EXPECT_EQ(won(), 1);
  game.runtime().messenger().broadcast(GameEvents::BossDestroy);
  game.step_seconds(8.1);
  EXPECT_EQ(won(), 2) << "a second boss, a second report";
}

TEST_F(Missions, TargetsWithoutAChecker) {
  // With no enemies and no buildings a counting checker would report a win at its first poll, so a
  // count of zero shows that none is at work.
  build(TargetLevel::PROTECT_ALL_CIVILIANS, 0, 0);
  game.step_seconds(12);
  EXPECT_EQ(won(), 0);
  EXPECT_EQ(target->TextBrifing(), "");
  EXPECT_EQ(level->get_component<TargetKillAllEnemy>(), nullptr);
}

TEST_F(Missions, TheArrowPointsAtTheLastFewEnemiesWhenFarAway) {
  build(TargetLevel::KILL_ALL_ENEMY, 4, 0, {30, 0});
  auto* checker = level->get_component<TargetKillAllEnemy>();
  ASSERT_NE(checker, nullptr);
  // The enemy count is refreshed by the slow poll, so a change in the number of enemies needs
  // about 5 seconds before it can be read.
  game.step_seconds(5.1);
  EXPECT_EQ(checker->m_count_enemy, 4);
  ASSERT_NE(checker->arrow.get(), nullptr);
  EXPECT_FALSE(checker->arrow->active_self()) << "four left: no arrow";
  engine::destroy(enemies->child(0));
  game.step_seconds(5.1);
  EXPECT_EQ(checker->m_count_enemy, 3);
  EXPECT_TRUE(checker->arrow->active_self());
  EXPECT_NEAR(checker->arrow->up().x, 1, 1e-4) << "its up axis towards the enemy on the right";
  // One step is enough here, because the arrow reacts to distance every frame and does not wait
  // for the next count.
  for (std::size_t i = 0; i < enemies->child_count(); ++i) enemies->child(i)->set_position(engine::Vec2{5, 0});
  game.step();
  EXPECT_FALSE(checker->arrow->active_self()) << "near the camera: on screen";
}

TEST(MissionProperty, NamesNumbersAndFaults) {
  using engine::tiled::Properties;
  using engine::tiled::Property;
  std::string error;
  // A mission may be given by name or by number; 1 gives the same value as the name
  // DESTROY_ENEMY_BUILDINGS. An unknown name, a number out of range or a missing property gives an
  // empty result and puts the reason into error.
  EXPECT_EQ(mission_from_properties(Properties({Property{"mission", std::string("KILL_THE_BOSS")}}), error),
            TargetLevel::KILL_THE_BOSS);
  EXPECT_EQ(mission_from_properties(Properties({Property{"mission", 1}}), error), TargetLevel::DESTROY_ENEMY_BUILDINGS);
  EXPECT_FALSE(mission_from_properties(Properties({Property{"mission", std::string("WIN")}}), error));
  EXPECT_NE(error.find("'WIN' is no mission"), std::string::npos) << error;
  EXPECT_FALSE(mission_from_properties(Properties({Property{"mission", 9}}), error));
  EXPECT_FALSE(mission_from_properties(Properties(), error));
  EXPECT_NE(error.find("no property \"mission\""), std::string::npos) << error;
}

}  // namespace

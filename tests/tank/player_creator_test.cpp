/*
 * Checks that activating a PlayerCreator builds the right tank, with its stats, speed and gun
 * taken from the tank table, the saved selection and the saved upgrades. The fixture captures log
 * lines and makes creators in a bare scene, where each test adds a level or leaves it out. Saved
 * values and the two-player flag have to be set before the creator is made, because the tank is
 * built during its activation. The scenario empties the store for each test, so saved choices do
 * not carry over.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/events/messenger.h"
#include "game/tank/player_creator.h"
#include "game/tank/player_stats_script.h"
#include "game/tank/tank_controller_script.h"
#include "game/weapons/abstract_gun_script.h"
#include "game/core/constants.h"
#include "support/scenario.h"

namespace {

struct CameraProbe {
  engine::Object* followed = nullptr;
  int calls = 0;
  void take(engine::Object* o) {
    followed = o;
    ++calls;
  }
};

struct CreatorTest : ::testing::Test {
  std::vector<std::string> lines;
  // The sink writes to lines, so lines is declared before it, and the scenario comes after so that
  // its own start is captured too. The destructor puts the old sink back before any member is
  // destroyed, which keeps later messages away from a dead vector.
  engine::LogSink previous = engine::set_log_sink([this](std::string_view l) { lines.emplace_back(l); });
  test::Scenario s;
  ~CreatorTest() override { engine::set_log_sink(previous); }

  engine::Object* level() {
    engine::Object* l = s.scene().create_object("Level");
    l->set_tag("Level");
    s.scene().create_object("Player", l);
    return l;
  }
  // The object stays inactive while its fields are filled in, since activation is what reads them.
  // The tank therefore exists as soon as this returns, without a frame being stepped, unless the
  // creator stands down.
  PlayerCreator* creator(const char* player, engine::Vec2 at = {}, int tank = 1) {
    engine::Object* o = s.scene().create_object(std::string("creator_") + player);
    o->set_active(false);
    o->set_position(at);
    auto* c = o->add_component<PlayerCreator>();
    c->m_player = player;
    c->m_tank_selected = tank;
    o->set_active(true);
    return c;
  }
};

TEST_F(CreatorTest, BuildsTheChosenTankWithTableValuesUnderTheLevel) {
  engine::Object* l = level();
  CameraProbe cam;
  s.runtime().messenger().add_listener("SetTrsfToCam", &cam, &CameraProbe::take);
  PlayerCreator* c = creator("pl1", {4, 5});
  engine::Object* tank = c->m_player_tank.get();
  ASSERT_NE(tank, nullptr);
  EXPECT_EQ(tank->name(), "Tank_1");
  EXPECT_EQ(tank->parent(), l->find("Player"));
  EXPECT_EQ(tank->position().xy(), (engine::Vec2{4, 5}));
  auto* stats = c->m_player_stats_script.get();
  EXPECT_EQ(stats->MaxHealth(), 100);
  EXPECT_EQ(stats->Health(), 100);
  EXPECT_EQ(stats->MaxArmor(), 50);
  EXPECT_EQ(stats->Armor(), 0) << "no armour at the start of a level";
  EXPECT_EQ(stats->Name(), "pl1");
  EXPECT_FLOAT_EQ(c->m_tank_controller->BaseSpeed, 700);
  EXPECT_FLOAT_EQ(c->m_tank_controller->buffSpeed(), 700);
  EXPECT_FLOAT_EQ(c->m_gun_script->ShootingRate, 0.8f);
  EXPECT_FLOAT_EQ(c->m_gun_script->buffShootingRate(), 0.8f);
  EXPECT_EQ(c->m_gun_script->Damage(), 10);
  EXPECT_EQ(cam.calls, 0) << "the camera hears of the tank when the creator first becomes active";
  // The message to the camera goes out during this frame, not while the creator is being
  // activated.
  s.step();
  EXPECT_EQ(cam.followed, tank);
  // The probe lives on this function's stack while the messenger lives on in the fixture, so it
  // must be taken off before the test ends.
  s.runtime().messenger().remove_listener("SetTrsfToCam", &cam, &CameraProbe::take);
}

TEST_F(CreatorTest, SavedSelectionAndUpgradesApply) {
  level();
  // The saved choice of 2 wins over the 1 that creator() passes by default. Upgrade keys carry the
  // tank's name, so these levels belong to Tank_2.
  engine::global_store().set_int("TANK_SELECTED", 2);
  engine::global_store().set_int("Tank_2_buyhealth", 3);
  engine::global_store().set_int("Tank_2_buyspeed", 1);
  engine::global_store().set_int("Tank_2_buyreload", 2);
  PlayerCreator* c = creator("pl1");
  EXPECT_EQ(c->m_player_tank->name(), "Tank_2");
  EXPECT_EQ(c->m_player_stats_script->MaxHealth(), 262);
  EXPECT_FLOAT_EQ(c->m_tank_controller->BaseSpeed, 840);  // speed 21 + 3.15 -> 24, force 24 * 35
  EXPECT_FLOAT_EQ(c->m_gun_script->ShootingRate, 0.7f);   // reload 10 - 2.5 = 7.5, truncated to 7 tenths
}

TEST_F(CreatorTest, PlayerTwoCreatorStandsDownInAOnePlayerGame) {
  level();
  PlayerCreator* c2 = creator("pl2", {1, 1});
  EXPECT_FALSE(c2->object().active_self());
  EXPECT_FALSE(c2->m_player_tank);
  // This flag is static and not part of the scenario, so the test sets it back when it is done.
  Dravo::Constants::is_two_player = true;
  PlayerCreator* again = creator("pl2", {1, 1});
  ASSERT_TRUE(again->m_player_tank);
  EXPECT_EQ(again->m_player_stats_script->Name(), "pl2");
  Dravo::Constants::is_two_player = false;
}

TEST_F(CreatorTest, FailuresAreLoggedAndCreationGoesOnWhereItCan) {
  PlayerCreator* c = creator("pl1");  // no level object in the scene
  ASSERT_TRUE(c->m_player_tank);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Level layer not find"), lines.end());
  lines.clear();
  // The name differs but the tag matches, and the message expected below is the one about the
  // missing Player child: the level is found by its tag.
  engine::Object* bare = s.scene().create_object("Level2");
  bare->set_tag("Level");
  engine::destroy(s.scene().find("Level"));
  s.step();
  creator("pl1");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Level->Player layer not find"), lines.end());
}

TEST_F(CreatorTest, AnUnknownSavedTankFallsBackToTheDefaultType) {
  level();
  // With 42 saved and 3 set on the creator itself, the fallback must be the creator's own value,
  // hence Tank_3.
  engine::global_store().set_int("TANK_SELECTED", 42);
  PlayerCreator* c = creator("pl1", {}, 3);
  ASSERT_TRUE(c->m_player_tank);
  EXPECT_EQ(c->m_player_tank->name(), "Tank_3");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](auto& l) { return l.find("tank type 42 is not in the tank table; using type 3") != std::string::npos; }));
}

}  // namespace

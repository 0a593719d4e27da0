// Hangars and calling stations: production wakes with the camera's box and stops 10 s after it
// leaves, spawns follow the periods, the cap counts only the building's own live tanks, and a
// dying building hands its tanks to the level.
#include <gtest/gtest.h>

#include "building_world.h"
#include "engine/assets/object_ref.h"
#include "game/buildings/calling_building.h"
#include "game/buildings/hangar_building.h"

namespace {

using State = TestCameraBounds::State;

// Sets up hangars and calling stations and wakes them by sending the camera box's state changes by
// hand, so no camera has to move. From then on time alone drives them: the tests step frames and
// watch the live tank count, which covers only the tanks the building holds itself. Spawn times
// are measured from the moment the stepping starts, so a state change sent just before it is time
// zero. The pool's spawn counts serve where the building is gone or a total is needed.
struct Producers : ::testing::Test {
  test::BuildingWorld w;

  HangarBuilding* hangar(int cap = 4) {
    engine::Object* o = w.building("hangar", {10, 10});
    auto* h = o->add_component<HangarBuilding>();
    h->m_list_create_tank = {{test::kScout}};
    h->m_max_tanks = cap;
    h->m_state_tank = TankEnemyAI::StateTank::STAND;
    o->set_active(true);
    return h;
  }
  CallingBuilding* relay(int pads = 3) {
    engine::Object* o = w.building("relay", {20, 10});
    auto* c = o->add_component<CallingBuilding>();
    c->m_list_create_tank = {{test::kScout}};
    c->m_state_tank = TankEnemyAI::StateTank::STAND;
    // The pads sit at x -2, 0 and 2 and 3 below the station, so in the world they lie at y 10 - 3
    // = 7. The station finds them by name among its children.
    for (int i = 0; i < pads; ++i) {
      engine::Object* pad = w.s.scene().create_object("pad_" + std::to_string(i), o);
      pad->set_local_position({float(i * 2 - 2), -3, 0});
      c->m_list_position_create.push_back({"pad_" + std::to_string(i), {}});
    }
    w.s.scene().create_object("fx_teleport", o);
    o->set_active(true);
    return c;
  }
  // Times (to a frame) at which the building's live tank count rose.
  std::vector<double> spawn_times(ProducingBuilding* b, double seconds) {
    std::vector<double> times;
    // Following the count down as well as up means that a replacement for a dead tank is noted
    // too. Two tanks in one frame would give a single entry.
    int last = b->live_tanks();
    for (int f = 1; f <= int(seconds * 60); ++f) {
      w.s.step();
      if (b->live_tanks() > last) times.push_back(f / 60.0);
      last = b->live_tanks();
    }
    return times;
  }
};

TEST_F(Producers, AHangarStartsThreeSecondsAfterTheViewComesAndDrivesATankOutThreeSecondsLater) {
  HangarBuilding* h = hangar();
  w.s.step();
  EXPECT_FLOAT_EQ(h->m_time_create_tank, 6) << "3 added once on creation";
  EXPECT_TRUE(spawn_times(h, 10).empty()) << "asleep until the camera's box comes";
  h->object().find("TestCameraBounds")->get_component<TestCameraBounds>()->DelegateStateChanged.invoke(State::ENTER);
  auto times = spawn_times(h, 20);
  // The period is 6 s, so tanks come at 6, 12 and 18, and the next one, at 24, falls outside the
  // 20 s.
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[0], 6.0, 0.05);
  EXPECT_NEAR(times[1], 12.0, 0.05);
  EXPECT_NEAR(times[2], 18.0, 0.05);
  engine::Object* tank = h->m_parent_tanks.get()->child(0);
  // The gate hangs 1.5 below a building at y 10, which gives 8.5; the tank was told to stand, so
  // it is still there.
  EXPECT_NEAR(tank->position().y, 8.5, 0.3) << "out of the gate";
}

TEST_F(Producers, TheCapCountsOnlyItsOwnLiveTanksAndAKilledOneIsReplaced) {
  HangarBuilding* h = hangar(2);
  w.s.step();
  // Tanks of the level do not take its places.
  w.s.runtime().pool().spawn(test::kScout, engine::Vec2{30, 30}, 0, w.enemies);
  h->OnStateChanged(State::ENTER);
  // Time enough for six tanks at one every 6 s, so it is the cap that holds the count at two.
  w.s.step_seconds(40);
  EXPECT_EQ(h->live_tanks(), 2);
  test::BuildingWorld::kill(h->m_parent_tanks.get()->child(0));
  w.s.step();
  EXPECT_EQ(h->live_tanks(), 1) << "a dead tank leaves \"tanks\"";
  w.s.step_seconds(9.5);
  EXPECT_EQ(h->live_tanks(), 2);
}

TEST_F(Producers, ProductionStopsTenSecondsAfterTheViewLeavesAndComingBackRestartsIt) {
  HangarBuilding* h = hangar(20);
  w.s.step();
  h->OnStateChanged(State::ENTER);
  w.s.step_seconds(7);
  ASSERT_EQ(h->live_tanks(), 1);
  // The view leaves at 7 s, so production should end at 17. The checks fall at 16.9 and 17.1,
  // after the tank at 12 and before the one due at 18.
  h->OnStateChanged(State::EXIT);
  w.s.step_seconds(9.9);
  EXPECT_TRUE(h->producing()) << "still within the 10 s";
  EXPECT_EQ(h->live_tanks(), 2) << "the spawn at 12 s went on";
  w.s.step_seconds(0.2);
  EXPECT_FALSE(h->producing());
  w.s.step_seconds(30);
  EXPECT_EQ(h->live_tanks(), 2) << "nothing more while the view is away";
  // Leaving and coming back within 10 s: the stop is cancelled and the start-up wait runs again.
  h->OnStateChanged(State::ENTER);
  h->OnStateChanged(State::EXIT);
  w.s.step_seconds(5);
  // Had the first wait gone on, a tank would come 1 s from here; had the stop stayed pending, it
  // would strike 5 s from here, before any tank. One at 6 s rules out both.
  h->OnStateChanged(State::ENTER);
  auto times = spawn_times(h, 15);
  ASSERT_FALSE(times.empty());
  EXPECT_NEAR(times[0], 6.0, 0.05);
}

TEST_F(Producers, ACallingStationTeleportsOntoItsPadsNineAndAHalfSecondsInAtMostTwo) {
  CallingBuilding* c = relay();
  w.s.step();
  c->OnStateChanged(State::ENTER);
  auto times = spawn_times(c, 60);
  // Tanks come 9 s apart, so 60 s would have room for six; the station's cap stops it at two.
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0], 9.5, 0.05);
  EXPECT_NEAR(times[1], 18.5, 0.05);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(c->m_parent_tanks.get()->child(i)->position().y, 7, 0.3) << "on a pad";
}

TEST_F(Producers, WithoutTemplatesOrPadsNothingIsEverProduced) {
  struct Case {
    const char* name;
    bool templates;
    int pads;
  };
  for (Case k : {Case{"no templates", false, 3}, Case{"no pads", true, 0}}) {
    SCOPED_TRACE(k.name);
    CallingBuilding* c = relay(k.pads);
    if (!k.templates) c->m_list_create_tank.clear();
    w.s.step();
    c->OnStateChanged(State::ENTER);
    w.s.step_seconds(30);
    EXPECT_EQ(c->live_tanks(), 0);
    // A count of zero could also mean a routine that waits for ever, so this checks that it has
    // ended.
    EXPECT_FALSE(c->producing()) << "the routine ended at once";
  }
  HangarBuilding* h = hangar();
  h->m_list_create_tank.clear();
  w.s.step();
  h->OnStateChanged(State::ENTER);
  w.s.step_seconds(30);
  EXPECT_EQ(h->live_tanks(), 0);
}

TEST_F(Producers, ADestroyedHangarHandsItsTanksToTheLevelAndStops) {
  HangarBuilding* h = hangar(3);
  w.s.step();
  h->OnStateChanged(State::ENTER);
  w.s.step_seconds(20);
  ASSERT_EQ(h->live_tanks(), 3);
  test::BuildingWorld::kill(&h->object());
  w.s.step();
  EXPECT_EQ(test::BuildingWorld::count(w.buildings), 0) << "the building is gone";
  ASSERT_EQ(test::BuildingWorld::count(w.enemies), 3) << "its tanks now count as the level's enemies";
  // A tank still under the dead building would be inactive along with it, so they must have
  // changed parent in time.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(w.enemies->child(i)->active_in_hierarchy());
  // The building can no longer be asked, so the pool's running total shows whether anything more
  // is spawned.
  int spawned = int(w.s.runtime().pool().spawn_counts()[test::kScout]);
  w.s.step_seconds(20);
  EXPECT_EQ(int(w.s.runtime().pool().spawn_counts()[test::kScout]), spawned) << "no more production";
}

TEST_F(Producers, ABuildingWithoutALevelKeepsItsTanks) {
  // The object keeps its name and loses only its tag, which is enough for the building to find no
  // level to hand its tanks to.
  w.level->set_tag("Untagged");
  HangarBuilding* h = hangar(1);
  w.s.step();
  h->OnStateChanged(State::ENTER);
  w.s.step_seconds(7);
  ASSERT_EQ(h->live_tanks(), 1);
  h->object().set_active(false);
  EXPECT_EQ(h->live_tanks(), 1);
}

}  // namespace

namespace {

TEST_F(Producers, AZeroPeriodStillWaitsAFrameAndNeverOvershootsTheCap) {
  HangarBuilding* h = hangar(2);
  h->m_time_create_tank = -3;  // 0 once the start-up 3 s are added
  CallingBuilding* c = relay();
  c->m_time_create_tank = -3;
  w.s.step();
  h->OnStateChanged(State::ENTER);
  c->OnStateChanged(State::ENTER);
  w.s.step_seconds(10);
  EXPECT_EQ(h->live_tanks(), 2);
  EXPECT_EQ(c->live_tanks(), 2);
  // The pool counts each spawn, so this also catches a tank made beyond the cap that the live
  // counts might miss: 2 + 2 = 4.
  EXPECT_EQ(int(w.s.runtime().pool().spawn_counts()[test::kScout]), 4) << "no tank beyond the caps";
}

}  // namespace

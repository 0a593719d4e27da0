// The enemy test levels played as a player would (in process, with the briefing sent away):
// the roamers roam, a patrol drives its road in order and may cross the bridge, the turrets
// track and fire (never through a wall) and stop once their target is dead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/pool/object_pool.h"
#include "game/damage/damage_script.h"
#include "game/enemies/ai_turret_script.h"
#include "game/enemies/move_to_way_points_state.h"
#include "game/enemies/way_points.h"
#include "game/tank/player_stats_script.h"
#include "support/scenario.h"

namespace {

// Looks the path up with find, since a prefab that has not been spawned may have no entry; that
// counts as 0.
int spawned(test::Scenario& s, const std::string& path) {
  auto counts = s.runtime().pool().spawn_counts();
  auto it = counts.find(path);
  return it == counts.end() ? 0 : int(it->second);
}

TEST(TestLevels, TheRoamersRoam) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("test_roamers"));
  struct Roamer {
    engine::Object* o;
    engine::Vec2 from;
    // The greatest distance from the start, not the last one, because a roamer may well wander
    // back to where it began.
    float farthest = 0;
  };
  std::vector<Roamer> pack;
  for (int i = 1; i <= 5; ++i) {
    engine::Object* o = s.find("Level/Enemy/roamer_" + std::to_string(i));
    ASSERT_NE(o, nullptr);
    pack.push_back({o, o->position().xy()});
  }
  // 60 * 12 = 720 frames, with all five followed in the same run, so they also have to cope with
  // each other.
  for (int frame = 0; frame < 60 * 12; ++frame) {
    s.step();
    for (Roamer& r : pack) r.farthest = std::max(r.farthest, engine::distance(r.o->position().xy(), r.from));
  }
  for (Roamer& r : pack) {
    SCOPED_TRACE(r.o->name());
    EXPECT_GT(r.farthest, 1.5f) << "it roams";
    EXPECT_GT(r.o->position().x, 1);
    EXPECT_LT(r.o->position().x, 35) << "inside the map's walls";
  }
}

TEST(TestLevels, APatrolDrivesItsRoadInOrder) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("test_patrol"));
  engine::Object* tank = s.find("Level/Enemy/patrol_1");
  ASSERT_NE(tank, nullptr);
  auto* follow = tank->get_component<MoveToWayPointsState>();
  ASSERT_NE(follow, nullptr);
  // Every point it set out for, in order, and whether it got there.
  std::vector<std::string> targets;
  // Runs parallel to targets: both grow together, so reached.back() belongs to the point being
  // driven to.
  std::vector<bool> reached;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    s.step();
    WayPoint* p = follow->m_curr_waypoint.get();
    // No point is set at this moment, so there is nothing to record or measure against.
    if (!p) continue;
    // The index alone repeats from road to road, so the road's name goes in front, as in
    // "road_b:0".
    std::string id = p->m_waypoints.get()->object().name() + ":" + std::to_string(p->m_index);
    // Only a change of point adds an entry; the many frames spent driving to the same one add
    // nothing.
    if (targets.empty() || targets.back() != id) {
      targets.push_back(id);
      reached.push_back(false);
    }
    if (engine::distance(tank->position().xy(), p->object().position().xy()) < 0.6f) reached.back() = true;
  }
  // Five are needed because the checks below read targets[0] to targets[4].
  ASSERT_GE(targets.size(), 5u) << "it keeps driving";
  EXPECT_EQ(std::vector<std::string>(targets.begin(), targets.begin() + 4),
            (std::vector<std::string>{"road_a:0", "road_a:1", "road_a:2", "road_a:3"}));
  EXPECT_TRUE(targets[4] == "road_a:2" || targets[4] == "road_b:0") << "back along its road, or over the bridge: " << targets[4];
  // The last point is left out, since the run may end while the tank is still on its way there.
  for (std::size_t i = 0; i + 1 < targets.size(); ++i) EXPECT_TRUE(reached[i]) << targets[i] << " was passed, not skipped";
}

TEST(TestLevels, TurretsTrackAndFireButNotThroughWallsAndStopOnceTheTargetIsDead) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("test_turrets"));
  auto* open = s.find("Level/Enemy/pillbox_open")->get_component<AITurretScript>();
  // The walled turret is the control: same level, same player, but no clear line, so it must still
  // be searching when the open one attacks.
  auto* walled = s.find("Level/Enemy/pillbox_walled")->get_component<AITurretScript>();
  engine::Object* head = s.find("Level/Enemy/pillbox_open/turret");
  engine::Object* player = s.scene().find_with_tag("Player");
  ASSERT_NE(player, nullptr);
  s.step_seconds(3);
  EXPECT_EQ(open->m_turret_state, AITurretScript::TurretSateEnum::ATTACK_TARGET);
  EXPECT_EQ(walled->m_turret_state, AITurretScript::TurretSateEnum::FIND_TARGET) << "the wall hides the player";
  EXPECT_LT(engine::planar_angle(head->up(), player->position().xy() - head->position().xy()), 5.0f) << "aimed";
  const std::string bullet = "Prefabs/Tank/Enemy/Bullets/Bullet";
  EXPECT_GT(spawned(s, bullet), 0);
  // Dealt as PLAYER damage, the kind meant to hurt the player, and far more than is needed to
  // kill.
  player->get_component<DamageScript>()->Damage(100000, Dravo::TypeObjectDamage::PLAYER, Dravo::TypeDamage::PHYSICAL);
  s.step();
  ASSERT_FALSE(player->active_in_hierarchy()) << "the player is dead";
  // Counted after the death, so earlier shots are included. Bullets still in flight do not matter,
  // because the count is of spawns and not of live bullets.
  int shots = spawned(s, bullet);
  s.step_seconds(4);
  EXPECT_EQ(spawned(s, bullet), shots) << "no turret fires at the dead";
  EXPECT_EQ(open->m_turret_state, AITurretScript::TurretSateEnum::FIND_TARGET);
}

}  // namespace

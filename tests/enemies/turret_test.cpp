// The turret: who it finds (range, walls, what it sees through), its swivel rate and firing
// cone, camera gating, and what it does when its target dies.
#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "game/camera/test_camera_visible.h"
#include "game/enemies/ai_turret_script.h"
#include "game/weapons/abstract_gun_script.h"

namespace {

// Counts the turret's trigger pulls.
class CountingGun : public AbstractGunScript {
 public:
  // Zeroed with each new gun; the tests compare it before and after a stretch of steps and don't
  // rely on its absolute value.
  int pulls = 0;
  // Leaves out the base class's work, so a pull changes nothing but the count.
  void Shoot() override { ++pulls; }
};

// One turret with its parts. The pointers are null until build() has run, and sensor stays null
// for an ungated turret, so only a test that passes gated = true may use it.
struct TurretWorld {
  test::EnemyWorld w;
  engine::Object* root = nullptr;
  engine::Object* turret = nullptr;
  AITurretScript* ai = nullptr;
  CountingGun* gun = nullptr;
  TestCameraVisible* sensor = nullptr;

  // Players first (they are collected when the turret starts), then the turret.
  void build(bool gated, float turret_rotation = 0) {
    root = w.object("turret_root", {0, 0}, "Enemy");
    root->set_tag("Enemy");
    root->add_component<engine::BoxCollider>()->set_size({1, 1});
    engine::Object* body = w.s.scene().create_object("body", root);
    if (gated) sensor = body->add_component<TestCameraVisible>();
    turret = w.s.scene().create_object("turret", root);
    turret->set_rotation(turret_rotation);
    engine::Object* g = w.s.scene().create_object("gun", turret);
    gun = g->add_component<CountingGun>();
    ai = root->add_component<AITurretScript>();
    // Activation comes last, once the sensor, the "gun" child and the script are in place, so the
    // script starts with its whole tree there. The step then gives it a first frame.
    root->set_active(true);
    w.s.step();
  }
  bool attacking() const { return ai->m_turret_state == AITurretScript::TurretSateEnum::ATTACK_TARGET; }
};

TEST(Turret, FindsPlayersItCanSeeWithinItsRange) {
  struct Case {
    const char* what;
    float player_y;
    const char* between;
    bool found;
  };
  // The first two cases bracket the reach: 8 is still in, 8.01 is out. The other players stand at
  // 5, well within it, with the obstacle halfway at 2.5, so only what lies between can decide the
  // result.
  for (const Case& c : {Case{"8 away", 8, "", true}, Case{"8.01 away", 8.01f, "", false},
                        Case{"a wall between", 5, "wall", false}, Case{"an enemy tank between", 5, "enemy", true},
                        Case{"water between", 5, "water", true}, Case{"a trigger between", 5, "trigger", true}}) {
    SCOPED_TRACE(c.what);
    TurretWorld t;
    t.w.player({0, c.player_y});
    std::string b = c.between;
    if (b == "wall") t.w.wall({0, 2.5f}, {3, 0.4f});
    if (b == "water") t.w.wall({0, 2.5f}, {3, 0.4f}, "Water");
    if (b == "trigger") t.w.trigger({0, 2.5f}, 0.5f);
    if (b == "enemy") t.w.tank({0, 2.5f})->set_active(true);
    t.build(false);
    // A target is not expected straight after build(); the search runs periodically, and this wait
    // lets one come round.
    t.w.s.step_seconds(1.05);
    EXPECT_EQ(t.attacking(), c.found);
  }
}

TEST(Turret, SwivelsAtItsRateAndFiresOnlyWithinFiveDegrees) {
  TurretWorld t;
  t.w.player({8, 0});  // 90 degrees to the right of a turret facing up
  t.build(false);
  t.w.s.step_seconds(1.05);
  ASSERT_TRUE(t.attacking());
  // Wrapped so that a turn to the right reads as a fall from 0 towards -90, which makes before
  // minus after positive for a clockwise turn.
  float before = engine::wrap_degrees(t.turret->rotation());
  int shots = t.gun->pulls;
  t.w.s.step();
  float turned = before - engine::wrap_degrees(t.turret->rotation());
  // One step is a sixtieth of a second, so the expected turn is 100 / 60, about 1.667 degrees.
  EXPECT_NEAR(turned, 100.0f / 60.0f, 1e-3f) << "100 degrees a second, clockwise towards the right";
  EXPECT_EQ(t.gun->pulls, shots) << "far off the cone: no fire";
  // The whole 90 degrees take 0.9 s at this rate, so one more second finishes the turn however
  // much of it was already done.
  t.w.s.step_seconds(1.0);
  EXPECT_NEAR(engine::wrap_degrees(t.turret->rotation()), -90, 0.5f);
  int aimed = t.gun->pulls;
  t.w.s.step(10);
  EXPECT_EQ(t.gun->pulls, aimed + 10) << "fires every frame within the cone";
  // Within half a degree it holds still.
  float held = t.turret->rotation();
  t.w.s.step(5);
  // Compared as equal floats, so even a small correction inside the half degree would fail.
  EXPECT_FLOAT_EQ(t.turret->rotation(), held);
}

TEST(Turret, AFirstListedPlayerWinsAndADeadTargetEndsTheFire) {
  TurretWorld t;
  engine::Object* first = t.w.player({0, 5});
  // Both players stand 5 away, one above and one below, so distance can't choose between them and
  // only their order can.
  t.w.player({0, -5});
  t.build(false);
  t.w.s.step_seconds(1.05);
  ASSERT_TRUE(t.attacking());
  EXPECT_EQ(&t.ai->m_target_player.get()->object(), first);
  first->set_active(false);  // dies
  // A single step is enough to drop the target; no search has to come round first.
  t.w.s.step();
  EXPECT_FALSE(t.attacking());
  int shots = t.gun->pulls;
  t.w.s.step_seconds(0.5);
  EXPECT_EQ(t.gun->pulls, shots) << "no more fire at the dead";
  // By now 1.5 s have passed since the death, time for a new search to pick the player at -5.
  t.w.s.step_seconds(1.0);
  EXPECT_TRUE(t.attacking()) << "the next search finds the other player";
}

TEST(Turret, AfterAKillAnUngatedTurretKeepsItsRange) {
  TurretWorld t;
  engine::Object* near = t.w.player({0, 5});
  engine::Object* far = t.w.player({0, -12});
  t.build(false);
  t.w.s.step_seconds(1.05);
  ASSERT_TRUE(t.attacking());
  near->set_active(false);
  // Longer than the 1.5 s in which the test above sees a new target found, so a missing attack
  // comes from the range and not from a search still to come.
  t.w.s.step_seconds(3);
  EXPECT_FALSE(t.attacking()) << "a player 12 away stays out of its 8-unit reach";
  (void)far;
}

TEST(Turret, AGatedTurretWorksOnlyOnScreenAtAnyDistance) {
  TurretWorld t;
  // Far past the 8 units of an ungated turret, so finding this player shows that the gate replaces
  // the range.
  t.w.player({0, 30});
  t.build(true);
  ASSERT_TRUE(t.ai->gated());
  t.w.s.step_seconds(2);
  EXPECT_FALSE(t.attacking()) << "off screen it does not search";
  // The change is sent by hand through the sensor's delegate, so no camera has to move.
  t.sensor->DelegateStateVisibleChanged.invoke(TestCameraVisible::StateVisible::ENTER);
  t.w.s.step_seconds(1.05);
  EXPECT_TRUE(t.attacking()) << "on screen, 30 units is in reach";
  // Lets the gun fire before the count is taken; a count of zero would make the unchanged count
  // checked at the end mean nothing.
  t.w.s.step_seconds(0.5);
  int shots = t.gun->pulls;
  EXPECT_GT(shots, 0);
  t.sensor->DelegateStateVisibleChanged.invoke(TestCameraVisible::StateVisible::EXIT);
  t.w.s.step_seconds(2);
  EXPECT_FALSE(t.attacking());
  EXPECT_EQ(t.gun->pulls, shots) << "stops at once off screen";
}

TEST(Turret, ASearchPeriodOfZeroStillWaitsAFrame) {
  TurretWorld t;
  t.w.player({0, 5});
  // Built by hand so the period can be set before the first enable.
  engine::Object* root = t.w.object("turret_root", {0, 0}, "Enemy");
  engine::Object* turret = t.w.s.scene().create_object("turret", root);
  t.w.s.scene().create_object("gun", turret)->add_component<AbstractGunScript>();
  auto* ai = root->add_component<AITurretScript>();
  ai->m_time_find_target = 0;
  root->set_active(true);
  t.w.s.step(3);
  EXPECT_EQ(ai->m_turret_state, AITurretScript::TurretSateEnum::ATTACK_TARGET);
  // Once a target is engaged the field no longer holds just the period that was set: here it reads
  // 0 + 3 = 3.
  EXPECT_FLOAT_EQ(ai->m_time_find_target, 3.0f) << "engaged: the kept period plus 3";
}

}  // namespace

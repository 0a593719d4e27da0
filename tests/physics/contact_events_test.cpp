/*
 * Checks which contact and trigger events the physics world sends, to whom and in which step.
 * Recorders attached with log() write entries such as "ball:enter:wall" to a shared journal,
 * naming the listener, the event and the other object, and the tests compare the journal after a
 * known number of steps. It is cleared between phases so that each check sees just the events of
 * its own phase, and sorted where the order of the two sides does not matter. Besides the enter,
 * stay and exit sequence, the tests cover child colliders, layer rules and parts switched off
 * during a contact.
 */
#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "physics/physics_test_support.h"

namespace {

using engine::Vec2;
using physics_test::count;
using physics_test::Journal;
using physics_test::sorted;

struct ContactEvents : physics_test::PhysicsTest {};

TEST_F(ContactEvents, SolidContactGivesEnterThenStaysThenExitToBothSides) {
  engine::Object* b = ball("ball", {0, 0});
  engine::Object* w = wall("wall", {3, 0}, {1, 4});
  auto* ball_log = log(b, "ball");
  log(w, "wall");
  b->get_component<engine::Rigidbody>()->set_velocity({5, 0});

  // The ball covers at most 2.5 units at speed 5 before it touches, half a second or 25 steps, so
  // the limit of 50 just keeps a missing contact from looping forever.
  int steps = 0;
  while (journal.empty() && steps < 50) step(), ++steps;
  ASSERT_EQ(sorted(journal), (Journal{"ball:enter:wall", "wall:enter:ball"})) << "no stay in the step that began it";
  const engine::Collision& c = ball_log->last;
  EXPECT_EQ(c.object, w);
  EXPECT_EQ(c.own_collider, b->get_component<engine::Collider>());
  EXPECT_EQ(c.rigidbody, nullptr) << "the wall is static";
  EXPECT_NEAR(c.normal.x, -1, 1e-4) << "from the wall towards the ball";
  EXPECT_NEAR(c.normal.y, 0, 1e-4);
  ASSERT_GE(c.point_count, 1);
  // The wall is 1 wide and centred on x = 3, so its near face is at 2.5.
  EXPECT_NEAR(c.points[0].point.x, 2.5f, 0.05f);
  EXPECT_NEAR(c.relative_velocity.x, -5, 1e-3) << "the wall's velocity minus the ball's, as they met";

  journal.clear();
  step(3);
  EXPECT_EQ(count(journal, "ball:stay:wall"), 3);
  EXPECT_EQ(count(journal, "wall:stay:ball"), 3);
  // Three steps give one stay a step to each of the two sides; a total of 6 rules out a repeated
  // enter.
  EXPECT_EQ(journal.size(), 6u);

  journal.clear();
  b->set_position(Vec2{-5, 0});  // a teleport by game code
  step();
  EXPECT_EQ(sorted(journal), (Journal{"ball:exit:wall", "wall:exit:ball"}));
  journal.clear();
  // The exit is told once, and the separated pair stays silent afterwards.
  step(3);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ContactEvents, TriggerZoneReportsABodyPassingThroughWithoutStoppingIt) {
  engine::Object* b = ball("ball", {0, 0});
  engine::Object* zone = wall("zone", {3, 0}, {2, 2}, "Default", true);
  log(b, "ball");
  log(zone, "zone");
  auto* rb = b->get_component<engine::Rigidbody>();
  rb->set_velocity({10, 0});
  step(50);  // one second: from x = 0 to 10, through the zone
  EXPECT_EQ(count(journal, "ball:trigger_enter:zone"), 1);
  EXPECT_EQ(count(journal, "zone:trigger_enter:ball"), 1);
  // Crossing a zone 2 wide at speed 10 takes at least 0.2 s or 10 steps, so more than 5 stays
  // leaves some room.
  EXPECT_GT(count(journal, "zone:trigger_stay:ball"), 5);
  EXPECT_EQ(count(journal, "ball:trigger_exit:zone"), 1);
  EXPECT_EQ(count(journal, "zone:trigger_exit:ball"), 1);
  // The colon before "enter" matters: it matches a solid contact's entry but not "trigger_enter",
  // so this proves that the zone never acted as a solid.
  for (auto& e : journal) EXPECT_EQ(e.find(":enter:"), std::string::npos) << e;
  EXPECT_NEAR(rb->velocity().x, 10, 1e-4);
  EXPECT_NEAR(b->position().x, 10, 1e-3);
}

// The camera's bounds box waking a building: a trigger on a child of a rig moved by its
// transform, against a static trigger, neither with a Rigidbody.
TEST_F(ContactEvents, TriggerMeetsTriggerWhenNeitherHasARigidbody) {
  // The box is 10 wide: with the rig at -20 it spans -25 to -15, far from the sensor; at -2 it
  // spans -7 to 3 and covers it.
  engine::Object* rig = make("rig", {-20, 0});
  engine::Object* bounds = make("bounds", {-20, 0}, "Bounds", rig);
  add_box(bounds, {10, 6}, true);
  engine::Object* sensor = wall("sensor", {0, 0}, {1, 1}, "Trigger", true);
  log(bounds, "bounds");
  log(sensor, "sensor");
  step(2);
  EXPECT_TRUE(journal.empty());

  rig->set_position(Vec2{-2, 0});  // the box now covers the sensor
  step();
  EXPECT_EQ(count(journal, "sensor:trigger_enter:bounds"), 1);
  EXPECT_EQ(count(journal, "bounds:trigger_enter:sensor"), 1);
  journal.clear();
  rig->set_position(Vec2{-1, 0});  // still over it: stays, no new enter
  step();
  EXPECT_EQ(sorted(journal), (Journal{"bounds:trigger_stay:sensor", "sensor:trigger_stay:bounds"}));
  journal.clear();
  // The box now spans 15 to 25 and has left the sensor on the other side.
  rig->set_position(Vec2{20, 0});
  step();
  EXPECT_EQ(count(journal, "sensor:trigger_exit:bounds"), 1);
  EXPECT_EQ(count(journal, "bounds:trigger_exit:sensor"), 1);
}

TEST_F(ContactEvents, ChildColliderReportsToItsObjectAndToItsBodysObject) {
  engine::Object* tank = make("tank", {0, 0});
  add_body(tank)->set_velocity({5, 0});
  engine::Object* hull = make("hull", {0.5f, 0}, "Default", tank);
  add_circle(hull, 0.5f);
  engine::Object* w = wall("wall", {3, 0}, {1, 4});
  log(tank, "tank");
  log(hull, "hull");
  log(w, "wall");
  EXPECT_EQ(hull->get_component<engine::Collider>()->attached_rigidbody(), tank->get_component<engine::Rigidbody>());
  step(30);
  EXPECT_EQ(count(journal, "hull:enter:wall"), 1);
  // The tank has no collider itself; it hears of the contact because the hull belongs to its body.
  EXPECT_EQ(count(journal, "tank:enter:wall"), 1);
  EXPECT_EQ(count(journal, "wall:enter:hull"), 1) << "the other side sees the collider's own object";
  // The hull's centre stops at 3 - 0.5 - 0.5 = 2, and the tank is 0.5 behind it.
  EXPECT_NEAR(tank->position().x, 1.5f, 0.05f) << "the hull, 0.5 ahead of the tank, stopped at the wall";
}

TEST_F(ContactEvents, StaysReachListenersOnTheBodysObjectAndOnesAddedDuringTheContact) {
  // Only the tank listens; the hull that touches and the wall have no stay hooks at first.
  engine::Object* tank = make("tank", {0, 0});
  add_body(tank)->set_velocity({5, 0});
  engine::Object* hull = make("hull", {0.5f, 0}, "Default", tank);
  add_circle(hull, 0.5f);
  engine::Object* w = wall("wall", {3, 0}, {1, 4});
  log(tank, "tank");
  step(30);
  EXPECT_EQ(count(journal, "tank:enter:wall"), 1);
  // Stays must be sent even though the touching hull has no listener, since the object holding its
  // body has one.
  EXPECT_GT(count(journal, "tank:stay:wall"), 0);
  log(w, "wall");  // joins while they touch: hears the stays from now on
  step(3);
  EXPECT_EQ(count(journal, "wall:stay:hull"), 3);
}

// One pair of layers, and whether a body on the first should set off a trigger zone on the second.
struct LayerCase {
  const char* body;
  const char* zone;
  bool touch;
};

TEST_F(ContactEvents, DefaultLayerMatrixLetsOnlyIntendedLayersTouch) {
  // Shots pass their own side: Bullet meets Enemy but not Player, and EnemyBullet the other way
  // round.
  const LayerCase cases[] = {
      {"Player", "Trigger", true},   {"Enemy", "Trigger", false},     {"Bullet", "Trigger", false},
      {"Player", "Pickup", true},    {"Enemy", "Pickup", false},      {"Player", "Water", true},
      {"Enemy", "Water", true},      {"Bullet", "Water", false},      {"EnemyBullet", "Water", false},
      {"Bullet", "Enemy", true},     {"Bullet", "Player", false},     {"EnemyBullet", "Player", true},
      {"EnemyBullet", "Enemy", false}, {"Player", "OnlyPlayer_2", true}, {"Enemy", "OnlyPlayer_2", false},
      {"Bullet", "Default", true},   {"Decoration", "Default", false}, {"Bounds", "Player", false},
  };
  int i = 0;
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(std::string(c.body) + " in " + c.zone);
    // Each pair gets a place of its own, 10 apart, so zones 2 wide can't catch the body of another
    // case.
    Vec2 at{float(i++) * 10, 0};
    engine::Object* b = ball("body", at, c.body);
    engine::Object* zone = wall("zone", at, {2, 2}, c.zone, true);
    // The names are the same in each case, so an entry left from the last one would be counted
    // again.
    journal.clear();
    log(zone, "zone");
    step();
    EXPECT_EQ(count(journal, "zone:trigger_enter:body"), c.touch ? 1 : 0);
    // The matrix is asked directly as well, so that the rule and the event really sent must agree.
    EXPECT_EQ(world.layer_matrix().collides(c.body, c.zone), c.touch);
    engine::destroy(b);
    engine::destroy(zone);
  }
}

TEST_F(ContactEvents, LayerAndMatrixChangesArePickedUpBeforeTheNextStep) {
  engine::Object* tank = ball("tank", {0, 0}, "Enemy");
  engine::Object* zone = wall("zone", {0, 0}, {3, 3}, "Trigger", true);
  log(zone, "zone");
  step();
  EXPECT_TRUE(journal.empty());

  // Nothing moves in this test; the new layer alone must open the contact in the next step, and
  // changing it back must end it.
  tank->set_layer(engine::layer_index("Player"));
  step();
  // Just the zone is listened to, so one entry is expected and no sorting is needed.
  EXPECT_EQ(journal, (Journal{"zone:trigger_enter:tank"}));
  journal.clear();
  tank->set_layer(engine::layer_index("Enemy"));
  step();
  EXPECT_EQ(journal, (Journal{"zone:trigger_exit:tank"}));
  journal.clear();
  // The tank is still on Enemy here, so this time the changed rule opens the contact, not a
  // changed layer.
  world.layer_matrix().set_collides("Enemy", "Trigger", true);
  step();
  EXPECT_EQ(journal, (Journal{"zone:trigger_enter:tank"}));
}

TEST_F(ContactEvents, SwitchedOffColliderEndsItsContactsAndIsToldNothing) {
  engine::Object* tank = make("tank", {0, 0}, "Player");
  add_body(tank);
  engine::Object* plow = make("plow", {0, 0}, "Player", tank);
  // The circle sits on the plow and the tank has none, so switching the plow off leaves the tank
  // with nothing that can touch the zone.
  add_circle(plow, 0.5f);
  engine::Object* zone = wall("zone", {0, 0}, {3, 3}, "Trigger", true);
  log(tank, "tank");
  log(plow, "plow");
  log(zone, "zone");
  step();
  EXPECT_EQ(count(journal, "zone:trigger_enter:plow"), 1);
  EXPECT_EQ(count(journal, "plow:trigger_enter:zone"), 1);
  // The tank gets the plow's event as the owner of the body.
  EXPECT_EQ(count(journal, "tank:trigger_enter:zone"), 1);

  journal.clear();
  plow->set_active(false);
  step();
  // The zone and the tank (whose part left) hear it; the inactive child does not.
  EXPECT_EQ(count(journal, "zone:trigger_exit:plow"), 1);
  EXPECT_EQ(count(journal, "tank:trigger_exit:zone"), 1);
  EXPECT_EQ(journal.size(), 2u);
  std::vector<engine::Collider*> found;
  EXPECT_EQ(world.overlap_point({0, 0}, engine::kAllLayers, found), 1) << "only the zone is left there";

  journal.clear();
  step(3);
  // The exits were sent in the step after the plow went off, and nothing follows while it stays
  // off.
  EXPECT_TRUE(journal.empty());
  plow->set_active(true);
  step();
  // Switching the plow on again begins a new contact, with fresh enters for both sides although
  // nothing has moved.
  EXPECT_EQ(count(journal, "zone:trigger_enter:plow"), 1);
  EXPECT_EQ(count(journal, "plow:trigger_enter:zone"), 1);
}

}  // namespace

/*
 * Tests how rigid bodies and object transforms drive each other. In one direction the simulation
 * moves a body by force, drag and velocity and writes the pose back to its object; in the other,
 * game code moves an object or one of its ancestors and the body and colliders must follow by the
 * next step. The remaining tests cover kinematic pushes, velocity set while an object is being
 * enabled, and bodies kept through the object pool. A step lasts 1/50 s, so expected distances are
 * velocity times steps divided by 50.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/engine_components.h"
#include "engine/pool/object_pool.h"
#include "physics/physics_test_support.h"

namespace {

using engine::BodyType;
using engine::Vec2;

struct Bodies : physics_test::PhysicsTest {};

// Pushes its body every physics step, as a tank's driver does.
class Pusher : public engine::Component {
  TREADFIRE_COMPONENT(Pusher)
 public:
  Vec2 force;
  // When true the force turns with the body, so {0, f} pushes along the body's own up.
  bool relative = false;
  void fixed_update() override {
    auto* rb = object().get_component<engine::Rigidbody>();
    if (relative) rb->add_relative_force(force);
    else rb->add_force(force);
  }
};

struct DragCase {
  float force, mass, drag;
  float rotation;  // of the body; the force is relative when not 0
};

TEST_F(Bodies, ForceAgainstDragHoldsForceOverMassTimesDrag) {
  // Speed settles where force / mass equals drag * speed, so the expected speeds are 10, 1.5, 40
  // and 4.
  const DragCase cases[] = {{10, 2, 0.5f, 0}, {3, 1, 2, 0}, {800, 4, 5, 0}, {6, 1.5f, 1, 90}};
  std::vector<engine::Rigidbody*> bodies;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const DragCase& c = cases[i];
    // Motion is along x in each case, so rows 50 apart in y keep the balls from meeting.
    engine::Object* o = ball("ball", {0, float(i) * 50});
    o->set_rotation(c.rotation);
    auto* rb = o->get_component<engine::Rigidbody>();
    rb->set_mass(c.mass);
    rb->set_linear_drag(c.drag);
    // Without this a turning body would swing its relative force away from the world axis that is
    // checked.
    rb->set_freeze_rotation(true);
    auto* p = o->add_component<Pusher>();
    p->force = c.rotation != 0 ? Vec2{0, c.force} : Vec2{c.force, 0};
    p->relative = c.rotation != 0;
    bodies.push_back(rb);
  }
  // The slowest case has drag 0.5 and a time constant of 2 s; after 7.5 of those about 0.06 % of
  // the speed is missing, well inside the 1 % tolerance.
  step(750);  // 15 s: many times the slowest time constant, 1 / drag
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const DragCase& c = cases[i];
    SCOPED_TRACE(i);
    float terminal = c.force / (c.mass * c.drag);
    Vec2 v = bodies[i]->velocity();
    if (c.rotation != 0) {
      EXPECT_NEAR(v.x, -terminal, terminal * 0.01f) << "local up of a body turned 90 degrees is world -x";
      EXPECT_NEAR(v.y, 0, terminal * 0.01f);
    } else {
      EXPECT_NEAR(v.x, terminal, terminal * 0.01f);
    }
  }
}

TEST_F(Bodies, KinematicAndStaticBodiesIgnoreForces) {
  engine::Object* k = ball("kinematic", {0, 0});
  k->get_component<engine::Rigidbody>()->set_kinematic(true);
  k->add_component<Pusher>()->force = {100, 0};
  engine::Object* s = ball("static", {0, 10});
  s->get_component<engine::Rigidbody>()->set_body_type(BodyType::Static);
  s->add_component<Pusher>()->force = {100, 0};
  // Even a velocity set directly must not move a static body.
  s->get_component<engine::Rigidbody>()->set_velocity({3, 0});
  step(10);
  EXPECT_EQ(k->position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(s->position(), (engine::Vec3{0, 10, 0}));
}

TEST_F(Bodies, DynamicBodyWritesItsPoseBackCounterClockwiseInDegrees) {
  engine::Object* o = ball("spinner", {0, 0});
  o->set_position(engine::Vec3{0, 0, 5});
  auto* rb = o->get_component<engine::Rigidbody>();
  // With no angular drag, 90 degrees per second for 50 steps turns the body by 90 degrees, and its
  // up ends at world -x.
  rb->set_angular_drag(0);
  rb->set_velocity({1, 0});
  rb->set_angular_velocity(90);
  step(50);
  EXPECT_NEAR(o->position().x, 1, 1e-4);
  EXPECT_FLOAT_EQ(o->position().z, 5) << "z is the drawing order and stays";
  EXPECT_NEAR(o->rotation(), 90, 1e-2);
  EXPECT_NEAR(o->up().x, -1, 1e-3);
  EXPECT_NEAR(rb->angular_velocity(), 90, 1e-3);
}

struct MovedCase {
  const char* name;
  bool rigidbody;
  BodyType type;
};

TEST_F(Bodies, TransformsSetByGameCodeMoveEveryKindOfBody) {
  const MovedCase cases[] = {{"dynamic", true, BodyType::Dynamic},
                             {"kinematic", true, BodyType::Kinematic},
                             {"static body", true, BodyType::Static},
                             {"static collider", false, BodyType::Static}};
  for (const MovedCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object* o = make(c.name, {0, 0});
    if (c.rigidbody) add_body(o, c.type);
    // Two wide and half a unit high: once upright its top is at y = 1, where the ray must hit,
    // while an unturned box would be hit at 0.25.
    add_box(o, {2, 0.5f});
    step();
    o->set_position(Vec2{5, 0});
    o->set_rotation(90);  // the long side now stands upright
    step();
    engine::RaycastHit hit;
    ASSERT_TRUE(world.raycast({5, 5}, {0, -1}, 10, engine::kAllLayers, hit));
    EXPECT_EQ(hit.object(), o);
    EXPECT_NEAR(hit.point.y, 1, 0.01f);
    EXPECT_FALSE(world.raycast({0, 5}, {0, -1}, 10, engine::kAllLayers, hit)) << "gone from where it was";
    EXPECT_NEAR(o->position().x, 5, 1e-5);
    // Removed and stepped once, so the next case starts with nothing left at these places.
    engine::destroy(o);
    step();
  }
}

TEST_F(Bodies, ABodyFollowsItsMovedAncestorsWhateverWasReadInBetween) {
  // A camera rig's bounds box: a kinematic body on a child of an object moved by game code.
  engine::Object* rig = make("rig", {0, 0});
  engine::Object* arm = make("arm", {0, 0}, "Default", rig);
  engine::Object* bounds = make("bounds", {0, 0}, "Default", arm);
  add_body(bounds, BodyType::Kinematic);
  add_box(bounds, {1, 1});
  step();
  std::vector<engine::Collider*> found;
  const Vec2 moves[] = {{5, 0}, {5, 3}, {-2, 1}};
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    rig->set_position(moves[round]);
    // Reading the pose may not leave a stale value behind: the arm moves after this read, and the
    // body must still end at (5, 3) plus (1, 0), which is (6, 3).
    if (round == 1) (void)bounds->position();  // its pose read fresh, then its grandparent moves on
    if (round == 1) arm->set_local_position({1, 0, 0});
    // The arm keeps its offset from the round before, so the bounds belong at (-1, 1) however the
    // pose was queried.
    if (round == 2) (void)bounds->pose_version();
    step();
    Vec2 at = bounds->position().xy();
    EXPECT_EQ(world.overlap_point(at, engine::kAllLayers, found), 1) << at.x << "," << at.y;
    // The transform, the collider and the body must agree on one place; a body left behind would
    // fail here or in the overlap above.
    EXPECT_EQ(bounds->get_component<engine::Rigidbody>()->position(), at);
  }
}

TEST_F(Bodies, ChildColliderFollowsItsChangedLocalPose) {
  engine::Object* tank = make("tank", {0, 0});
  add_body(tank);
  engine::Object* blade = make("blade", {1, 0}, "Default", tank);
  // The blade has no body of its own; its circle belongs to the tank's body at the blade's local
  // pose.
  add_circle(blade, 0.25f);
  step();
  std::vector<engine::Collider*> found;
  EXPECT_EQ(world.overlap_point({1, 0}, engine::kAllLayers, found), 1);
  blade->set_local_position({0, 2, 0});
  blade->set_local_scale({2, 2});
  step();
  EXPECT_EQ(world.overlap_point({1, 0}, engine::kAllLayers, found), 0);
  // The scaled circle has radius 0.5 and reaches up to y = 2.5, so 2.4 is inside; at the old
  // radius it would end at 2.25.
  EXPECT_EQ(world.overlap_point({0, 2.4f}, engine::kAllLayers, found), 1) << "radius 0.25 scaled by 2";
}

TEST_F(Bodies, KinematicMovePositionPushesWhatIsInTheWay) {
  engine::Object* pusher = make("pusher", {0, 0});
  auto* rb = add_body(pusher, BodyType::Kinematic);
  add_box(pusher, {1, 1});
  engine::Object* b = ball("ball", {1.2f, 0});
  step();
  // Takes effect in the next step, which has to cover the whole unit, so the box sweeps into the
  // ball near x = 1.2 instead of jumping past it.
  rb->move_position({1, 0});
  step();
  EXPECT_NEAR(pusher->position().x, 1, 1e-4);
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0})) << "the move's velocity lasts one step";
  EXPECT_GT(b->get_component<engine::Rigidbody>()->velocity().x, 1) << "pushed, not passed through";
}

// Sets its body's velocity when enabled, as a shell does; it comes before the Rigidbody.
class Launcher : public engine::Component {
  TREADFIRE_COMPONENT(Launcher)
 public:
  // Runs before the Rigidbody after it is enabled, so the velocity has to be kept until the body
  // can use it.
  void on_enable() override { object().get_component<engine::Rigidbody>()->set_velocity({0, 4}); }
};

TEST_F(Bodies, VelocitySetWhileEnablingHoldsBeforeTheRigidbodyIsEnabled) {
  engine::Object* o = make("shell", {0, 0});
  // The object is put together while inactive, so on_enable() waits until the Rigidbody it looks
  // up has been added.
  o->set_active(false);
  o->add_component<Launcher>();
  add_body(o);
  add_circle(o, 0.2f);
  // The second life goes through the same order with a body that already exists, and must launch
  // just as the first did.
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    o->set_position(Vec2{0, 0});
    o->set_active(true);  // the first time, before the body even exists
    step(5);
    // Five steps are 0.1 s, and 0.1 s at speed 4 is 0.4.
    EXPECT_NEAR(o->position().y, 0.4f, 1e-4);
    o->set_active(false);
  }
}

TEST_F(Bodies, PooledBodyIsKeptAndComesBackAtRestWhereItIsSpawned) {
  engine::register_engine_components();
  rt.assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/physics"});
  ASSERT_TRUE(rt.pool().preload("Prefabs/Physics/Shell", 1));
  engine::Object* shell = rt.pool().spawn("Prefabs/Physics/Shell", Vec2{0, 0}, 0);
  auto* rb = shell->get_component<engine::Rigidbody>();
  rb->set_velocity({5, 0});
  step(10);
  // Ten steps are 0.2 s, which at speed 5 is 1 unit.
  EXPECT_NEAR(shell->position().x, 1, 1e-3);
  // Counted while the shell is in use; the same number after the next spawn shows that no second
  // body was made.
  int bodies = world.body_count();
  rt.pool().despawn(shell);
  std::vector<engine::Collider*> found;
  EXPECT_EQ(world.overlap_circle({1, 0}, 1, engine::kAllLayers, found), 0) << "a pooled copy is out of the world";

  // The pool hands back the very same object, and its body must have lost the old velocity of 5
  // before any step runs.
  EXPECT_EQ(rt.pool().spawn("Prefabs/Physics/Shell", Vec2{-3, 4}, 0), shell);
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
  EXPECT_EQ(world.body_count(), bodies);
  step();
  EXPECT_NEAR(shell->position().x, -3, 1e-5);
  EXPECT_EQ(world.overlap_point({-3, 4}, engine::kAllLayers, found), 1);
}

}  // namespace

// Handlers that despawn or destroy what they touch, while the step's contacts are delivered.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/engine_components.h"
#include "engine/pool/object_pool.h"
#include "physics/physics_test_support.h"

namespace {

using engine::Vec2;
using physics_test::count;
using physics_test::Journal;

// Fixture for these tests: it registers the engine components before it points the asset roots at
// the physics fixtures, from which the Shell and Turret prefabs are loaded.
struct Handlers : physics_test::PhysicsTest {
  void SetUp() override {
    engine::register_engine_components();
    rt.assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/physics"});
  }
  // Counts the entries of one listener for one kind of contact, whoever the other side was. rfind
  // with position 0 tests only the start of the string, so "shell:enter:" matches
  // "shell:enter:upper" and "shell:enter:lower" alike.
  int entries(const std::string& label, const std::string& what) {
    int n = 0;
    for (auto& e : journal) n += e.rfind(label + ":" + what + ":", 0) == 0;
    return n;
  }
};

// Either side of a pair may hear first, so both sides despawn the shell and the checks hold for
// both orders. If the shell hears first, no target gets an enter or an exit; if a target does,
// that one target gets one of each.
TEST_F(Handlers, ShellDespawnedByItsFirstHitIsToldNothingMoreAndKeepsItsBody) {
  ASSERT_TRUE(rt.pool().preload("Prefabs/Physics/Shell", 1));
  // Two targets that the shell overlaps as it appears: both pairs begin in the same step.
  engine::Object* upper = wall("upper", {1, 0.3f}, {1, 1});
  engine::Object* lower = wall("lower", {1, -0.3f}, {1, 1});
  for (engine::Object* t : {upper, lower}) {
    log(t, t->name())->then = [this](const std::string& what, engine::Collider& other) {
      if (what == "enter") rt.pool().despawn(&other.object());
    };
  }
  engine::Object* shell = rt.pool().spawn("Prefabs/Physics/Shell", Vec2{0.5f, 0}, 0);
  ASSERT_NE(shell, nullptr);
  log(shell, "shell")->then = [this, shell](const std::string& what, engine::Collider&) {
    rt.pool().despawn(shell);
    rt.pool().despawn(shell);  // twice is harmless
  };
  // Counted with the shell already spawned, so the equality after the second spawn shows that its
  // body was kept and not made again.
  int bodies = world.body_count();

  step();
  int enters = entries("shell", "enter") + entries("upper", "enter") + entries("lower", "enter");
  EXPECT_EQ(enters, 1) << "the first enter despawns the shell; nothing else hears it began";
  EXPECT_EQ(entries("upper", "exit"), entries("upper", "enter")) << "a target that heard enter hears exit";
  EXPECT_EQ(entries("lower", "exit"), entries("lower", "enter"));
  EXPECT_EQ(entries("shell", "exit"), 0) << "the despawned shell hears nothing more";
  EXPECT_FALSE(shell->active_self());
  EXPECT_EQ(world.touching_count(), 0);

  // Starts from an empty journal, so an exit or stay delivered late in the next five steps would
  // show up.
  journal.clear();
  step(5);
  EXPECT_TRUE(journal.empty());

  // Reused from the pool, with its body: no new body, and it starts at the spawn point.
  shell->get_component<physics_test::ContactLog>()->then = nullptr;
  // The handlers outlive the despawn; left in place they would send the reused shell back on its
  // first enter.
  for (engine::Object* t : {upper, lower}) t->get_component<physics_test::ContactLog>()->then = nullptr;
  EXPECT_EQ(rt.pool().spawn("Prefabs/Physics/Shell", Vec2{0.5f, 0}, 0), shell);
  step();
  EXPECT_EQ(world.body_count(), bodies);
  // With no handler in the way both pairs report in a single step, which also proves that the
  // single enter above came from the despawn and not from a missed overlap.
  EXPECT_EQ(count(journal, "shell:enter:upper"), 1);
  EXPECT_EQ(count(journal, "shell:enter:lower"), 1);
}

TEST_F(Handlers, HandlerMayDestroyBothObjectsOfAContact) {
  engine::Object* b = ball("ball", {0, 0});
  b->get_component<engine::Rigidbody>()->set_velocity({5, 0});
  engine::Object* w = wall("wall", {3, 0}, {1, 4});
  log(b, "ball");
  // Captures raw pointers, which is sound only because nothing calls this handler again once both
  // objects are destroyed.
  log(w, "wall")->then = [b, w](const std::string&, engine::Collider&) {
    engine::destroy(b);
    engine::destroy(w);
  };
  // The handle is taken while the ball lives and turns false when it ends. After the loop b may
  // dangle, so the checks go through the handle.
  auto ball_handle = b->handle();
  // The ball's edge starts at 0.5 and the wall's face is at 2.5: 2 units at speed 5, about 0.4 s.
  // The limit of 40 steps keeps a missed contact from looping forever.
  for (int i = 0; i < 40 && ball_handle; ++i) step();
  EXPECT_FALSE(ball_handle) << "the wall's handler ended the ball";
  EXPECT_LE(journal.size(), 2u) << "at most the two enters, then nothing";
  EXPECT_EQ(entries("ball", "exit") + entries("wall", "exit"), 0) << "ended colliders are gone, not told";
  step(3);
  EXPECT_EQ(world.body_count(), 0);
  EXPECT_EQ(world.touching_count(), 0);
}

// Throws from its enter callback, to stand for a faulty game script among the listeners of a
// contact.
class Thrower : public engine::Component {
  TREADFIRE_COMPONENT(Thrower)
 public:
  void on_collision_enter(const engine::Collision&) override { throw std::runtime_error("boom"); }
};

TEST_F(Handlers, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
  // Lets a message that is logged once be logged again here, even if an earlier test in the same
  // process has already caused it.
  engine::reset_log_once();
  std::vector<std::string> lines;
  // The sink writes to a local vector, so the old sink has to be back before this test returns. No
  // ASSERT stands between here and the restore, because a failed one would return early.
  auto old_sink = engine::set_log_sink([&](std::string_view l) { lines.emplace_back(l); });
  engine::Object* b = ball("ball", {0, 0});
  b->get_component<engine::Rigidbody>()->set_velocity({5, 0});
  engine::Object* w = wall("wall", {3, 0}, {1, 4});
  // Added before the wall's ContactLog, so the entry expected from that log shows that the throw
  // did not cut off another component on the same object.
  w->add_component<Thrower>();
  log(w, "wall");
  log(b, "ball");
  step(30);
  engine::set_log_sink(old_sink);
  EXPECT_EQ(count(journal, "wall:enter:ball"), 1);
  EXPECT_EQ(count(journal, "ball:enter:wall"), 1);
  ASSERT_FALSE(lines.empty());
  // The line must name the component, the callback, the object and the exception's text, enough to
  // find the script at fault.
  EXPECT_NE(lines[0].find("Thrower.on_collision_enter on 'wall' threw: boom"), std::string::npos) << lines[0];
}

TEST_F(Handlers, TemplateSettingsReachTheBodyAndItsColliders) {
  auto t = rt.assets().load_template("Prefabs/Physics/Turret");
  ASSERT_TRUE(t);
  engine::InstantiateOptions at;
  at.set_transform = true;
  at.position = {10, 0, 0};
  engine::Object* turret = engine::instantiate(*t, rt.scene(), at);
  auto* rb = turret->get_component<engine::Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->body_type(), engine::BodyType::Kinematic);
  EXPECT_FLOAT_EQ(rb->mass(), 3);
  EXPECT_FLOAT_EQ(rb->linear_drag(), 2);
  EXPECT_TRUE(rb->freeze_rotation());
  EXPECT_FLOAT_EQ(turret->get_component<engine::BoxCollider>()->friction(), 0);
  engine::Object* muzzle = turret->find("muzzle");
  auto* c = muzzle->get_component<engine::CircleCollider>();
  EXPECT_TRUE(c->is_trigger());
  // The muzzle is a child without its own Rigidbody in this check: its collider must belong to the
  // turret's body above it.
  EXPECT_EQ(c->attached_rigidbody(), rb);

  std::vector<engine::Collider*> found;
  // The muzzle is turned 90 degrees, so its offset (0, 1) points to -x.
  EXPECT_EQ(world.overlap_point({8.85f, 0}, engine::kAllLayers, found), 1);
  EXPECT_EQ(found.at(0), c);
  // Near a corner on purpose: 0.8 and 0.4 from the centre fit half sizes of 1 and 0.5, but would
  // miss a box with its sides swapped.
  EXPECT_EQ(world.overlap_point({10.8f, 0.4f}, engine::kAllLayers, found), 1) << "the 2 x 1 box";
}

}  // namespace

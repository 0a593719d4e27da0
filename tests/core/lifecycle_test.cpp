/*
 * Pins down the order in which the engine calls component hooks, when destruction and scene
 * changes take effect, and how transforms and lookups behave in an object tree. Small components
 * record or provoke the behaviour, and the recorder writes labelled entries to a journal that is
 * compared as a whole. Creation and enabling happen at once on an active object, start waits for
 * the next frame, and destruction waits for the end of the frame. That is why most tests tick the
 * runtime between an action and its check.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "support/hook_recorder.h"

namespace {

using test::HookRecorder;
using test::Journal;

// Copies the value when start runs; -1 remains if start was never called.
struct Reader : engine::Component {
  TREADFIRE_COMPONENT(Reader)
 public:
  int value = 0, seen_at_start = -1;
  void on_start() override { seen_at_start = value; }
};

// Destroys another object and its own, then deactivates itself, all from inside its own update, so
// the engine must finish the frame with both still in memory.
struct Killer : engine::Component {
  TREADFIRE_COMPONENT(Killer)
 public:
  engine::Object* victim = nullptr;
  void update() override {
    engine::destroy(victim);
    engine::destroy(&object());
    object().set_active(false);
  }
};

struct Thrower : engine::Component {
  TREADFIRE_COMPONENT(Thrower)
 public:
  int updates = 0;
  void update() override {
    // Counted before the throw, so the total shows how often the engine called the hook.
    ++updates;
    throw std::runtime_error("boom");
  }
};

struct Keeper : engine::Component {
  TREADFIRE_COMPONENT(Keeper)
 public:
  int value = 0;
};

struct Marker : engine::Component {
  TREADFIRE_COMPONENT(Marker)
};

// On an active object the creation and enable hooks run inside add_component, before the journal
// is attached, so the entries of a recorder added this way begin with start.
HookRecorder* add_recorder(engine::Object* o, Journal& j, std::string label) {
  auto* r = o->add_component<HookRecorder>();
  r->journal = &j;
  r->label = std::move(label);
  j.clear();
  return r;
}

TEST(Lifecycle, OrderOfHooksThroughOneFrameAndDestruction) {
  Journal j;  // outlives the runtime, whose shutdown still writes to it
  engine::Runtime rt;
  engine::Object* o = rt.scene().create_object("a");
  // Switched off so that the journal is in place before the creation hook runs.
  o->set_active(false);
  auto* r = o->add_component<HookRecorder>();
  r->journal = &j;
  r->label = "a";
  EXPECT_TRUE(j.empty()) << "an inactive object's components are not created yet";
  o->set_active(true);
  EXPECT_EQ(j, (Journal{"a:create", "a:enable"}));
  j.clear();
  rt.tick(20000);  // exactly one physics step
  EXPECT_EQ(j, (Journal{"a:start", "a:fixed", "a:update", "a:late"}));
  j.clear();
  engine::destroy(o);
  EXPECT_TRUE(j.empty()) << "destruction waits for the end of the frame";
  // A frame of zero length still updates the object once more before it goes, but runs no physics
  // step.
  rt.tick(0);
  EXPECT_EQ(j, (Journal{"a:update", "a:late", "a:disable", "a:destroy"}));
}

TEST(Lifecycle, StartRunsAtTheNextUpdateSoSpawnerWritesAreSeen) {
  Journal j;  // outlives the runtime, whose shutdown still writes to it
  engine::Runtime rt;
  engine::Object* o = rt.scene().create_object("spawned");
  auto* reader = o->add_component<Reader>();
  reader->value = 7;  // written right after the spawn
  rt.tick(16667);
  EXPECT_EQ(reader->seen_at_start, 7);
}

TEST(Lifecycle, DeactivationCascadesAndReactivationDoesNotCreateAgain) {
  Journal j;  // outlives the runtime, whose shutdown still writes to it
  engine::Runtime rt;
  engine::Object* parent = rt.scene().create_object("p");
  engine::Object* child = rt.scene().create_object("c", parent);
  add_recorder(child, j, "c");
  // Gets start out of the way, so that a second start after reactivation would show up in the
  // journal.
  rt.tick(16667);
  j.clear();
  parent->set_active(false);
  EXPECT_FALSE(child->active_in_hierarchy());
  EXPECT_TRUE(child->active_self());
  EXPECT_EQ(j, (Journal{"c:disable"}));
  j.clear();
  parent->set_active(true);
  EXPECT_EQ(j, (Journal{"c:enable"}));
  j.clear();
  // With the 16667 microseconds from before this makes 17667, still under the 20000 of one step.
  rt.tick(1000);  // too short for a physics step
  EXPECT_EQ(j, (Journal{"c:update", "c:late"})) << "start ran once only";
}

TEST(Lifecycle, DisabledComponentIsCreatedButNotEnabled) {
  Journal j;  // outlives the runtime, whose shutdown still writes to it
  engine::Runtime rt;
  engine::Object* o = rt.scene().create_object("o");
  o->set_active(false);
  auto* r = o->add_component<HookRecorder>();
  r->journal = &j;
  r->label = "r";
  // Disabled before its object becomes active: creation still goes ahead, and the enable hook
  // waits until the component is switched on.
  r->set_enabled(false);
  o->set_active(true);
  EXPECT_EQ(j, (Journal{"r:create"}));
  r->set_enabled(true);
  EXPECT_EQ(j, (Journal{"r:create", "r:enable"}));
}

TEST(Lifecycle, HandlerMayDestroyAndDeactivateDuringCallbacks) {
  engine::Runtime rt;
  engine::Object* victim = rt.scene().create_object("victim");
  engine::Object* killer = rt.scene().create_object("killer");
  killer->add_component<Killer>()->victim = victim;
  // Handles are taken first because the plain pointers are no longer valid after the tick.
  auto victim_handle = victim->handle();
  auto killer_handle = killer->handle();
  rt.tick(16667);
  EXPECT_FALSE(victim_handle);
  EXPECT_FALSE(killer_handle);
  EXPECT_EQ(rt.scene().root_count(), 0u);
}

TEST(Lifecycle, ExceptionInAHookIsLoggedNotPropagated) {
  engine::Runtime rt;
  auto* t = rt.scene().create_object("t")->add_component<Thrower>();
  EXPECT_NO_THROW(rt.run_frames(3));
  // Three frames and three calls: a hook that throws is not dropped from later updates.
  EXPECT_EQ(t->updates, 3);
}

TEST(Lifecycle, WeakHandleClearsOnlyWhenDestroyed) {
  engine::Runtime rt;
  engine::Object* o = rt.scene().create_object("o");
  engine::Weak<engine::Object> w = o->handle();
  // Deactivation leaves the object alive, so the handle must keep pointing to it.
  o->set_active(false);
  EXPECT_EQ(w.get(), o);
  engine::destroy(o);
  EXPECT_EQ(w.get(), o) << "still there until the frame ends";
  rt.tick(0);
  EXPECT_EQ(w.get(), nullptr);
}

TEST(Lifecycle, SceneUnloadRunsAllDestroyHandlersBeforeTheNextSceneIsBuilt) {
  Journal j;  // outlives the runtime, whose shutdown still writes to it
  engine::Runtime rt;
  add_recorder(rt.scene().create_object("old"), j, "old");
  rt.set_scene_resolver([&](std::string_view name) -> engine::SceneBuilder {
    // An empty builder tells the runtime that the scene is unknown, which makes the load of
    // "missing" fail below.
    if (name != "next") return {};
    return [&](engine::Runtime&, engine::Scene& s) {
      j.push_back("build");
      s.create_object("new");
      return true;
    };
  });
  rt.load_scene("next");
  EXPECT_TRUE(j.empty()) << "the change waits for the end of the frame";
  rt.tick(0);
  // The old scene completes its frame, start included, and is fully torn down before the builder
  // runs.
  EXPECT_EQ(j, (Journal{"old:start", "old:update", "old:late", "old:disable", "old:destroy", "build"}));
  EXPECT_EQ(rt.scene().name(), "next");
  EXPECT_NE(rt.scene().find("new"), nullptr);
  EXPECT_FALSE(rt.load_scene_now("missing"));
  EXPECT_EQ(rt.scene().name(), "next") << "an unknown scene leaves the current one";
}

TEST(Lifecycle, SingleInstanceSurvivesSceneLoads) {
  engine::Runtime rt;
  // Created on first use. A fresh instance after the load would read 0, so 5 proves it is the same
  // one.
  rt.single_instance<Keeper>().value = 5;
  rt.set_scene_resolver([](std::string_view) -> engine::SceneBuilder {
    return [](engine::Runtime&, engine::Scene&) { return true; };
  });
  rt.load_scene_now("other");
  EXPECT_EQ(rt.single_instance<Keeper>().value, 5);
}

TEST(Transform, WorldAndLocalAgreeThroughRotatedScaledParents) {
  engine::Runtime rt;
  engine::Object* p = rt.scene().create_object("p");
  p->set_position(engine::Vec3{10, 5, 0});
  p->set_rotation(90);
  p->set_local_scale({2, 2});
  engine::Object* c = rt.scene().create_object("c", p);
  // Scaled by 2 this is (2, 0), turned by 90 degrees (0, 2), and from the parent's (10, 5) it
  // lands on (10, 7).
  c->set_local_position({1, 0, 0});
  EXPECT_NEAR(c->position().x, 10, 1e-4);
  EXPECT_NEAR(c->position().y, 7, 1e-4);
  EXPECT_NEAR(c->up().x, -1, 1e-4) << "up of a 90 degree counter-clockwise turn points left";
  c->set_parent(nullptr);
  EXPECT_NEAR(c->position().y, 7, 1e-4) << "keeps its world position";
  EXPECT_NEAR(c->rotation(), 90, 1e-4);
  // Attaching again also keeps the world position, so the local one is worked back to 1.
  c->set_parent(p);
  EXPECT_NEAR(c->local_position().x, 1, 1e-4);
  EXPECT_EQ(p->find("c"), c);
}

TEST(Transform, FindsByPathAndComponentsUpAndDown) {
  engine::Runtime rt;
  engine::Object* root = rt.scene().create_object("tank");
  engine::Object* turret = rt.scene().create_object("turret", root);
  engine::Object* gun = rt.scene().create_object("gun", turret);
  auto* m = gun->add_component<Marker>();
  EXPECT_EQ(root->find("turret/gun"), gun);
  EXPECT_EQ(root->find("turret/none"), nullptr);
  EXPECT_EQ(root->get_component_in_children<Marker>(), m);
  EXPECT_EQ(gun->get_component_in_parent<Marker>(), m);
  // Looks at the object itself only, unlike the two searches above.
  EXPECT_EQ(root->get_component<Marker>(), nullptr);
  gun->set_active(false);
  EXPECT_EQ(root->get_component_in_children<Marker>(), nullptr);
  // The argument includes inactive objects, which the search leaves out by default.
  EXPECT_EQ(root->get_component_in_children<Marker>(true), m);
  EXPECT_EQ(rt.scene().find("tank/turret/gun"), gun);
}

}  // namespace

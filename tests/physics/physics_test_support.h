/*
 * Gives physics tests a running engine and a written record of contacts. A test places objects
 * with ball() and wall(), or builds them from make() and the add_ functions, attaches listeners
 * with log(), moves time on with step() and then reads the shared journal. Listeners write to that
 * journal as the world delivers contacts, and may run a test's own code right after. The fixture
 * derives from ::testing::Test without including gtest here, so a test file includes gtest first.
 */
#pragma once
// Small helpers for physics tests: bodies, walls and a component that writes down every
// contact it hears ("ball:enter:wall").
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace physics_test {

using Journal = std::vector<std::string>;

// Turns the six contact callbacks into one path through note(). Without a journal nothing is
// written, but last and then still work.
class ContactLog : public engine::Component {
  TREADFIRE_COMPONENT(ContactLog)
 public:
  Journal* journal = nullptr;
  std::string label;
  // Runs after the entry is written; may despawn, deactivate or destroy anything.
  std::function<void(const std::string& what, engine::Collider& other)> then;
  // Copy of the latest collision, kept for checks after the step. Trigger callbacks carry no
  // Collision and leave it as it was.
  engine::Collision last;

  void on_collision_enter(const engine::Collision& c) override { note("enter", *c.collider, &c); }
  void on_collision_stay(const engine::Collision& c) override { note("stay", *c.collider, &c); }
  void on_collision_exit(const engine::Collision& c) override { note("exit", *c.collider, &c); }
  void on_trigger_enter(engine::Collider& other) override { note("trigger_enter", other, nullptr); }
  void on_trigger_stay(engine::Collider& other) override { note("trigger_stay", other, nullptr); }
  void on_trigger_exit(engine::Collider& other) override { note("trigger_exit", other, nullptr); }

 private:
  // The order matters: the other object's name is read before then runs, as then may destroy that
  // object. It may also destroy this component's own object, so no member is touched after the
  // call.
  void note(const std::string& what, engine::Collider& other, const engine::Collision* c) {
    if (c) last = *c;
    if (journal) journal->push_back(label + ":" + what + ":" + other.object().name());
    if (then) then(what, other);
  }
};

// Which side of a pair hears first depends on Box2D's order; tests compare sorted journals.
inline Journal sorted(Journal j) {
  // j is a copy, so the caller's journal keeps the order of delivery.
  std::sort(j.begin(), j.end());
  return j;
}

// Compares whole entries: "ball:enter:wall" does not count "ball:enter:wall_2".
inline int count(const Journal& j, const std::string& entry) {
  int n = 0;
  for (auto& e : j) n += e == entry;
  return n;
}

struct PhysicsTest : ::testing::Test {
  Journal journal;  // outlives the runtime
  // Members are destroyed in reverse order, so the runtime and its ContactLogs go while the
  // journal they point to still exists.
  engine::Runtime rt;
  // Bound from rt, so it must stay declared after it.
  engine::PhysicsWorld& world = engine::physics(rt);

  // Hands the runtime exactly one fixed step of time per tick, so n counts steps and does not
  // depend on the real clock.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) rt.tick(engine::Time::kFixedStepUs);
  }
  engine::Object* make(const std::string& name, engine::Vec2 at, const char* layer = "Default",
                       engine::Object* parent = nullptr) {
    engine::Object* o = rt.scene().create_object(name, parent);
    o->set_layer(engine::layer_index(layer));
    o->set_position(at);
    return o;
  }
  engine::Rigidbody* add_body(engine::Object* o, engine::BodyType type = engine::BodyType::Dynamic) {
    auto* rb = o->add_component<engine::Rigidbody>();
    rb->set_body_type(type);
    return rb;
  }
  engine::CircleCollider* add_circle(engine::Object* o, float radius, bool trigger = false) {
    auto* c = o->add_component<engine::CircleCollider>();
    c->set_radius(radius);
    c->set_trigger(trigger);
    return c;
  }
  engine::BoxCollider* add_box(engine::Object* o, engine::Vec2 size, bool trigger = false) {
    auto* c = o->add_component<engine::BoxCollider>();
    c->set_size(size);
    c->set_trigger(trigger);
    return c;
  }
  // A dynamic ball of radius 0.5.
  engine::Object* ball(const std::string& name, engine::Vec2 at, const char* layer = "Default") {
    engine::Object* o = make(name, at, layer);
    add_body(o);
    add_circle(o, 0.5f);
    return o;
  }
  // A static box without a Rigidbody.
  engine::Object* wall(const std::string& name, engine::Vec2 at, engine::Vec2 size, const char* layer = "Default",
                       bool trigger = false) {
    engine::Object* o = make(name, at, layer);
    add_box(o, size, trigger);
    return o;
  }
  // The label opens each entry and the other object's name closes it, so the two may differ. The
  // component is returned so that a test can set then in the same expression.
  ContactLog* log(engine::Object* o, const std::string& label) {
    auto* l = o->add_component<ContactLog>();
    l->journal = &journal;
    l->label = label;
    return l;
  }
};

}  // namespace physics_test

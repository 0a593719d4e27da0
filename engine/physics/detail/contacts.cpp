// Contacts: gathered from Box2D during the step, delivered to components after it.
//
// A side hears "enter" the first time both colliders are in play while they touch, then
// "stay" every later step, and "exit" when they part (or one of them is switched off or
// deactivated) if it heard "enter". Every call re-checks both sides first, because any handler
// may deactivate, despawn or destroy either object.
#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/detail/world_state.h"

namespace engine::physics_detail {

namespace {

enum class Phase : uint8_t { Enter, Stay, Exit };

const char* hook_name(Phase phase, bool trigger) {
  switch (phase) {
    case Phase::Enter: return trigger ? "on_trigger_enter" : "on_collision_enter";
    case Phase::Stay: return trigger ? "on_trigger_stay" : "on_collision_stay";
    default: return trigger ? "on_trigger_exit" : "on_collision_exit";
  }
}

bool present(const Object& o) { return o.active_in_hierarchy() && !o.destroy_pending(); }

// A collider that may still touch things: live, and neither it nor its object about to end.
bool in_play(const Collider* c) {
  return c && c->is_active_and_enabled() && !c->destroy_pending() && !c->object().destroy_pending();
}

struct Delivery {
  Phase phase;
  bool trigger;
  const Weak<Collider>* own;
  const Weak<Collider>* other;
  Rigidbody* own_body;         // the Rigidbody the receiving collider is on, if any
  const Collision* collision;  // solid contacts only
};

void call(Component& c, const Delivery& d) {
  Collider& other = *d.other->get();
  try {
    if (d.trigger) {
      if (d.phase == Phase::Enter) c.on_trigger_enter(other);
      else if (d.phase == Phase::Stay) c.on_trigger_stay(other);
      else c.on_trigger_exit(other);
    } else {
      if (d.phase == Phase::Enter) c.on_collision_enter(*d.collision);
      else if (d.phase == Phase::Stay) c.on_collision_stay(*d.collision);
      else c.on_collision_exit(*d.collision);
    }
  } catch (const std::exception& e) {
    std::string key = std::string(c.type_name()) + "." + hook_name(d.phase, d.trigger);
    log_once(key, key + " on '" + c.object().name() + "' threw: " + e.what());
  } catch (...) {
    std::string key = std::string(c.type_name()) + "." + hook_name(d.phase, d.trigger);
    log_once(key, key + " on '" + c.object().name() + "' threw: unknown exception");
  }
}

// Whether a side may be told about the contact now.
bool deliverable(const Delivery& d) {
  Collider* own = d.own->get();
  Collider* other = d.other->get();
  if (!own || !other) return false;
  if (d.phase == Phase::Exit) return true;
  return in_play(own) && in_play(other);
}

void deliver_to_object(const Delivery& d, Object& receiver) {
  // Only a handler can change what is deliverable, so it is checked again after each call.
  if (!deliverable(d) || !present(receiver)) return;
  // Stays come every step; a component without that hook is passed over (its call is empty).
  uint8_t stay_hook = d.trigger ? Component::kTriggerStay : Component::kCollisionStay;
  bool stay = d.phase == Phase::Stay;
  for (std::size_t k = 0; k < receiver.component_count(); ++k) {
    Component* c = receiver.component(k);
    if (stay && !(c->hooks() & stay_hook)) continue;
    if (!c->is_active_and_enabled() || c->destroy_pending()) continue;
    call(*c, d);
    if (!deliverable(d) || !present(receiver)) return;
  }
}

// To the collider's object, and to its body's object when the collider sits on a child.
void deliver_side(const Delivery& d) {
  Object& first = d.own->get()->object();
  if (!d.own_body || &d.own_body->object() == &first) {
    deliver_to_object(d, first);
    return;
  }
  Weak<Object> body_object = d.own_body->object().handle();
  deliver_to_object(d, first);
  if (Object* b = body_object.get()) deliver_to_object(d, *b);
}

Vec2 velocity_of(const b2Fixture* f) { return from_b2(f->GetBody()->GetLinearVelocity()); }

// What one side sees: the normal points from the other collider towards it.
void fill_collision(Collision& out, Collider& own, Collider& other, Rigidbody* other_body, const ContactPoint* points,
                    int count, Vec2 normal_towards_own, Vec2 own_velocity, Vec2 other_velocity) {
  out.collider = &other;
  out.own_collider = &own;
  out.object = &other.object();
  out.rigidbody = other_body;
  out.point_count = count;
  for (int i = 0; i < count; ++i) out.points[i] = points[i];
  out.normal = normal_towards_own;
  out.relative_velocity = other_velocity - own_velocity;
}

// Whether a stay of this touch, heard by both sides, would reach a stay hook anywhere: on
// the colliders' objects or the objects of their bodies.
bool stay_has_listener(const Touch& t, const Collider& a, const Collider& b) {
  uint8_t hook = t.sensor ? Component::kTriggerStay : Component::kCollisionStay;
  auto hooks_of = [](const Collider& c, const Rigidbody* body) {
    return c.object().component_hooks() | (body ? body->object().component_hooks() : 0);
  };
  return ((hooks_of(a, t.body_a) | hooks_of(b, t.body_b)) & hook) != 0;
}

void read_manifold(b2Contact& c, ContactPoint* points, int& count, Vec2& normal) {
  b2WorldManifold wm;
  c.GetWorldManifold(&wm);
  count = std::min(c.GetManifold()->pointCount, 2);
  for (int i = 0; i < count; ++i) points[i] = {from_b2(wm.points[i]), wm.separations[i]};
  normal = from_b2(wm.normal);
}

// Tells both sides of a touch, each with its own hook: a side that has not heard "enter" yet
// hears it instead of "stay".
void deliver_touch(Touch& t, bool ending, const ContactPoint* points, int count, Vec2 normal, Vec2 va, Vec2 vb) {
  Collider* a = t.a.get();
  Collider* b = t.b.get();
  if (!a || !b) return;
  // After the end a Rigidbody may be gone, so an exit asks the colliders again.
  Rigidbody* body_a = ending ? a->attached_rigidbody() : t.body_a;
  Rigidbody* body_b = ending ? b->attached_rigidbody() : t.body_b;
  Collision for_a, for_b;
  if (!t.sensor) {
    fill_collision(for_a, *a, *b, body_b, points, count, -normal, va, vb);
    fill_collision(for_b, *b, *a, body_a, points, count, normal, vb, va);
  }
  struct Side {
    bool* heard;
    const Weak<Collider>* own;
    const Weak<Collider>* other;
    Rigidbody* own_body;
    const Collision* collision;
  } sides[2] = {{&t.heard_a, &t.a, &t.b, body_a, &for_a}, {&t.heard_b, &t.b, &t.a, body_b, &for_b}};
  for (Side& s : sides) {
    Delivery d{ending ? Phase::Exit : (*s.heard ? Phase::Stay : Phase::Enter), t.sensor, s.own, s.other, s.own_body,
               s.collision};
    if (ending && !*s.heard) continue;
    if (!deliverable(d)) continue;
    *s.heard = !ending;
    deliver_side(d);
  }
}

}  // namespace

bool WorldState::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const FixtureRecord* fa = record_of(a);
  const FixtureRecord* fb = record_of(b);
  return fa->on && fb->on && matrix.collides(fa->layer, fb->layer);
}

void WorldState::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  uint32_t index = uint32_t(touching.size());
  touch_index[contact] = index;
  Touch& t = touching.emplace_back();
  t.contact = contact;
  const FixtureRecord* ra = record_of(fa);
  const FixtureRecord* rb = record_of(fb);
  t.a = ra->collider->weak_self<Collider>();
  t.b = rb->collider->weak_self<Collider>();
  t.body_a = ra->body->rigidbody;
  t.body_b = rb->body->rigidbody;
  t.sensor = fa->IsSensor() || fb->IsSensor();

  ContactEvent& e = events.emplace_back();
  e.kind = ContactEvent::Kind::Begin;
  e.touch = index;
  if (!t.sensor) {
    read_manifold(*contact, e.points, e.point_count, e.normal);
    e.velocity_a = velocity_of(fa);
    e.velocity_b = velocity_of(fb);
  }
}

void WorldState::EndContact(b2Contact* contact) {
  auto it = touch_index.find(contact);
  if (it == touch_index.end()) return;
  uint32_t index = it->second;
  touch_index.erase(it);
  Touch& t = touching[index];
  t.contact = nullptr;
  ended.push_back(index);
  ContactEvent& e = events.emplace_back();
  e.kind = ContactEvent::Kind::End;
  e.touch = index;
  if (!t.sensor) {
    e.velocity_a = velocity_of(contact->GetFixtureA());
    e.velocity_b = velocity_of(contact->GetFixtureB());
  }
}

void WorldState::drop_ended() {
  // Highest first, so that every record moved into a freed slot is one still touching.
  std::sort(ended.begin(), ended.end(), [](uint32_t x, uint32_t y) { return x > y; });
  for (uint32_t i : ended) {
    std::size_t last = touching.size() - 1;
    if (i != last) {
      touching[i] = std::move(touching[last]);
      if (touching[i].contact) touch_index[touching[i].contact] = i;
    }
    touching.pop_back();
  }
  ended.clear();
}

void WorldState::deliver() {
  // Records stay where they are until the end: events refer to them by index, and nothing
  // begins touching while handlers run (only ends, which add events delivered here too).
  std::size_t next = 0;
  auto deliver_events = [&] {
    while (next < events.size()) {
      ContactEvent e = events[next++];
      Touch& t = touching[e.touch];
      if (e.kind == ContactEvent::Kind::Begin) {
        // Told with the contact as it began, even when it has ended since.
        deliver_touch(t, false, e.points, e.point_count, e.normal, e.velocity_a, e.velocity_b);
      } else {
        deliver_touch(t, true, nullptr, 0, {}, e.velocity_a, e.velocity_b);
      }
    }
  };
  deliver_events();

  for (std::size_t i = 0; i < touching.size(); ++i) {
    Touch& t = touching[i];
    if (!t.contact) continue;
    if (t.fresh) {  // began in this step: it had its enter, stays start next step
      t.fresh = false;
      continue;
    }
    Collider* a = t.a.get();
    Collider* b = t.b.get();
    if (!in_play(a) || !in_play(b)) continue;
    if (t.heard_a && t.heard_b && !stay_has_listener(t, *a, *b)) continue;
    ContactPoint points[2];
    int count = 0;
    Vec2 normal, va, vb;
    if (!t.sensor) {
      read_manifold(*t.contact, points, count, normal);
      va = velocity_of(t.contact->GetFixtureA());
      vb = velocity_of(t.contact->GetFixtureB());
    }
    deliver_touch(t, false, points, count, normal, va, vb);
  }
  deliver_events();
  events.clear();
  drop_ended();
}

}  // namespace engine::physics_detail

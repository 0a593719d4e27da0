// Records that tie Rigidbody and Collider components to Box2D bodies and fixtures.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/detail/body_shape.h"
#include "engine/physics/detail/world_state.h"

namespace engine::physics_detail {

namespace {
// The item stores its own position in the list, which lets remove_from work without a search.
template <class T>
void add_to(std::vector<T*>& list, T* item, int T::*slot) {
  item->*slot = int(list.size());
  list.push_back(item);
}

// Fills the gap with the last item, so order is not kept: taking B out of [A, B, C] gives [A, C]
// with C's slot now 1. A negative slot means the item is not listed. The item's slot is reset
// last, because the item may itself be the one at the back.
template <class T>
void remove_from(std::vector<T*>& list, T* item, int T::*slot) {
  int i = item->*slot;
  if (i < 0) return;
  list[i] = list.back();
  list[i]->*slot = i;
  list.pop_back();
  item->*slot = -1;
}

bool dying(const Component& c) { return c.destroy_pending() || c.object().destroy_pending(); }
}  // namespace

WorldState::WorldState() {
  world.SetContactListener(this);
  world.SetContactFilter(this);
  bodies.reserve(256);
  fixtures.reserve(256);
  touching.reserve(256);
  ended.reserve(64);
  events.reserve(128);
  query_fixtures.reserve(64);
  rehome_scratch.reserve(16);
  collider_scratch.reserve(16);
  mask_fixtures.reserve(8);
  matrix_version = matrix.version();
}

WorldState::~WorldState() {
  // Box2D frees its own memory with the world; the components only lose their records.
  for (FixtureRecord* f : fixtures) f->collider->record_ = nullptr;
  for (BodyRecord* b : bodies)
    if (b->rigidbody) b->rigidbody->record_ = nullptr;
  world.SetContactListener(nullptr);
}

Rigidbody* WorldState::owner_rigidbody(Collider& collider) const {
  return collider.object().get_component_in_parent<Rigidbody>();
}

// Makes a body at the object's current pose. The caller attaches fixtures and stores the record
// where it belongs.
BodyRecord* WorldState::new_body(Object& object, Rigidbody* rigidbody) {
  BodyRecord* b = body_records.make();
  b->world = this;
  b->object = &object;
  b->rigidbody = rigidbody;
  b2BodyDef def;
  def.position = to_b2(object.position().xy());
  def.angle = object.rotation() * kDegToRad;
  // Nothing collides with the body until set_body_enabled turns it on.
  def.enabled = false;
  def.type = b2_staticBody;
  if (rigidbody) {
    def.type = rigidbody->body_type_ == BodyType::Dynamic     ? b2_dynamicBody
               : rigidbody->body_type_ == BodyType::Kinematic ? b2_kinematicBody
                                                              : b2_staticBody;
    def.linearVelocity = to_b2(rigidbody->velocity_);
    def.angularVelocity = rigidbody->angular_velocity_ * kDegToRad;
  }
  def.userData.pointer = reinterpret_cast<uintptr_t>(b);
  b->body = world.CreateBody(&def);
  b->synced_position = def.position;
  b->synced_angle = def.angle;
  b->pose_version = object.pose_version();
  b->layer = object.layer();
  add_to(bodies, b, &BodyRecord::index);
  refresh_body_kind(*b);
  return b;
}

// Colliders must be detached first: Box2D destroys a body's fixtures with it, and their records
// would keep pointing at them.
void WorldState::delete_body(BodyRecord* b) {
  flush_moves();
  world.DestroyBody(b->body);
  remove_from(bodies, b, &BodyRecord::index);
  if (b->rigidbody) b->rigidbody->record_ = nullptr;
  body_records.release(b);
}

// Creates the body on first request, so a collider can attach before anything else has asked for
// its Rigidbody's body.
BodyRecord* WorldState::body_of(Rigidbody& rigidbody) {
  if (!rigidbody.record_) rigidbody.record_ = new_body(rigidbody.object(), &rigidbody);
  return rigidbody.record_;
}

// Works in two stages: the record is made once and lasts until release_collider, while the fixture
// is made whenever there is none. Calling it for a collider that already has a fixture changes
// nothing. The callers switch the new fixture on.
void WorldState::attach(Collider& collider) {
  if (!collider.record_) {
    FixtureRecord* f = fixture_records.make();
    f->world = this;
    f->collider = &collider;
    f->object = &collider.object();
    f->id = next_fixture_id++;
    add_to(fixtures, f, &FixtureRecord::index);
    collider.record_ = f;
  }
  FixtureRecord& f = *collider.record_;
  if (f.fixture) return;
  Object& o = collider.object();
  BodyRecord* body;
  if (Rigidbody* rb = owner_rigidbody(collider)) {
    body = body_of(*rb);
    f.owns_body = false;
  } else {
    body = new_body(o, nullptr);
    body->own_collider = &collider;
    // A static collider has a body to itself: detach deletes that body, and switching the collider
    // switches the whole body.
    f.owns_body = true;
  }
  f.body = body;
  ++fixture_changes;
  if (&o != body->object) add_to(child_fixtures, &f, &FixtureRecord::child_index);
  f.layer = o.layer();
  if (layer_bit(f.layer) == 0)
    log_once("physics-bad-layer:" + o.name(), "physics: object '" + o.name() + "' has layer " +
                                                  std::to_string(f.layer) + ", outside 0..31; its colliders touch nothing");
  BodyShape shape;
  make_body_shape(collider, *body->object, shape);
  b2FixtureDef def;
  def.shape = shape.shape();
  def.isSensor = collider.is_trigger_;
  // Solid shapes weigh by their area, which gives refresh_mass the proportions it scales to the
  // wanted mass. Triggers weigh nothing and so do not shift the centre.
  def.density = collider.is_trigger_ ? 0.0f : 1.0f;
  def.friction = collider.friction_;
  def.restitution = collider.bounciness_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&f);
  f.fixture = body->body->CreateFixture(&def);
  f.shape_stamp = chain_stamp(o, body->object);
  f.scale = o.lossy_scale();
  // Both counts must be current before refresh_body_kind, which compares them to tell whether the
  // body holds triggers alone.
  ++body->fixtures;
  if (collider.is_trigger_) ++body->sensors;
  refresh_body_kind(*body);
  find_contacts = true;
}

void WorldState::detach(Collider& collider) {
  FixtureRecord* f = collider.record_;
  if (!f || !f->fixture) return;
  BodyRecord* body = f->body;
  --body->fixtures;
  // Asks the fixture, not is_trigger_: when set_trigger led here the component's flag has already
  // changed, and only the fixture still tells how it was counted.
  if (f->fixture->IsSensor()) --body->sensors;
  flush_moves();
  ++fixture_changes;
  body->body->DestroyFixture(f->fixture);
  remove_from(child_fixtures, f, &FixtureRecord::child_index);
  f->fixture = nullptr;
  f->body = nullptr;
  // Without this, set_fixture_on(true) after the next attach would see no change and leave the new
  // fixture off.
  f->on = false;
  if (f->owns_body) {
    f->owns_body = false;
    delete_body(body);
  } else {
    refresh_body_kind(*body);
  }
}

void WorldState::release_collider(Collider& collider) {
  FixtureRecord* f = collider.record_;
  if (!f) return;
  detach(collider);
  ++fixture_changes;
  remove_from(fixtures, f, &FixtureRecord::index);
  collider.record_ = nullptr;
  fixture_records.release(f);
}

// Moves a collider to the body it belongs to now by making its fixture anew. The new fixture
// starts off, so a live collider is switched on again; a dying one stays detached.
void WorldState::rehome(Collider& collider) {
  bool live = collider.is_active_and_enabled();
  detach(collider);
  if (dying(collider)) return;
  attach(collider);
  if (live) set_fixture_on(*collider.record_, true);
}

void WorldState::release_body(Rigidbody& rigidbody) {
  BodyRecord* b = rigidbody.record_;
  if (!b) return;
  // Its colliders go to the next Rigidbody above, or become static, unless they end too.
  std::size_t base = rehome_scratch.size();
  for (b2Fixture* fx = b->body->GetFixtureList(); fx; fx = fx->GetNext())
    rehome_scratch.push_back(record_of(fx)->collider);
  std::size_t end = rehome_scratch.size();
  // The colliders were gathered first because detach destroys fixtures, which would break a walk
  // along the body's fixture list.
  for (std::size_t i = base; i < end; ++i) detach(*rehome_scratch[i]);
  delete_body(b);
  for (std::size_t i = base; i < end; ++i) {
    Collider* c = rehome_scratch[i];
    if (dying(*c)) continue;
    attach(*c);
    if (c->is_active_and_enabled()) set_fixture_on(*c->record_, true);
  }
  rehome_scratch.resize(base);
}

void WorldState::rehome_below(Object& object) {
  // Inactive ones too: a collider keeps its fixture while its object is inactive.
  std::size_t base = collider_scratch.size();
  object.get_components_in_children<Collider>(collider_scratch, true);
  std::size_t end = collider_scratch.size();
  for (std::size_t i = base; i < end; ++i) {
    FixtureRecord* f = collider_scratch[i]->record_;
    // Only a collider whose nearest Rigidbody is no longer its body's is moved. One under a closer
    // Rigidbody keeps its fixture and its contacts.
    if (f && f->fixture && owner_rigidbody(*f->collider) != f->body->rigidbody) rehome(*f->collider);
  }
  collider_scratch.resize(base);
}

void WorldState::set_body_enabled(BodyRecord& b, bool enabled) {
  if (b.enabled == enabled) return;
  b.enabled = enabled;
  if (enabled) {
    // Pose, layers and scale are brought up to date before enabling, since Box2D enters the
    // fixtures into its broad phase where the body then stands.
    teleport(b);
    refresh_own_fixtures(b);
    b.body->SetEnabled(true);
    return;
  }
  flush_moves();
  // Disabling ends the body's contacts. Putting it to sleep afterwards makes Box2D zero its
  // velocities and forces.
  b.body->SetEnabled(false);
  // A pooled body comes back at rest; spawners set the velocity they want.
  b.body->SetAwake(false);
  b.move_pending = b.restore_velocity = false;
  b.has_target_position = b.has_target_rotation = false;
}

void WorldState::set_fixture_on(FixtureRecord& f, bool on) {
  if (!f.fixture) return;
  if (f.on == on) return;
  f.on = on;
  if (f.owns_body) {
    set_body_enabled(*f.body, on);
    return;
  }
  // The layer may have changed while the fixture was off, and ShouldCollide reads this copy.
  if (on) f.layer = f.collider->object().layer();
  // Makes Box2D ask ShouldCollide again for the fixture's existing contacts, so switching off ends
  // them.
  f.fixture->Refilter();
  find_contacts = true;
}

// Puts the body where its object is and notes that pose as synced, with the angle in radians for
// Box2D.
void WorldState::teleport(BodyRecord& b) {
  b2Vec2 p = to_b2(b.object->position().xy());
  float angle = b.object->rotation() * kDegToRad;
  b.body->SetTransform(p, angle);
  b.synced_position = p;
  b.synced_angle = angle;
  b.pose_version = b.object->pose_version();
  b.body->SetAwake(true);
  // Bodies resting against a moved static body would not notice it while asleep.
  for (b2ContactEdge* ce = b.body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
  find_contacts = true;
}

void WorldState::refresh_own_fixtures(BodyRecord& b) {
  Object& o = *b.object;
  b.layer = o.layer();
  for (b2Fixture* fx = b.body->GetFixtureList(); fx; fx = fx->GetNext()) {
    FixtureRecord* f = record_of(fx);
    // A collider on a child object has a layer and scale of its own.
    if (f->object != &o) continue;
    if (f->layer != b.layer) {
      f->layer = b.layer;
      fx->Refilter();
      find_contacts = true;
    }
    // The scale is baked into the shape's geometry, so a new scale needs a new shape.
    if (o.lossy_scale() != f->scale) rebuild_shape(*f);
  }
}

void WorldState::refresh_body_kind(BodyRecord& b) {
  // An empty body does not count as trigger-only, although both its counts are 0.
  bool sensor_only = b.fixtures > 0 && b.sensors == b.fixtures;
  Rigidbody* rb = b.rigidbody;
  BodyType declared = rb ? rb->body_type_ : BodyType::Static;
  // Box2D finds contacts only where a dynamic body takes part. A body of triggers alone never
  // pushes anything, so it is simulated as dynamic: then triggers report static and kinematic
  // colliders too, and trigger meets trigger whatever holds them.
  b2BodyType type = declared == BodyType::Dynamic     ? b2_dynamicBody
                    : sensor_only                     ? b2_dynamicBody
                    : declared == BodyType::Kinematic ? b2_kinematicBody
                                                      : b2_staticBody;
  b2Body* body = b.body;
  if (body->GetType() != type) body->SetType(type);
  bool moved_by_forces = declared == BodyType::Dynamic;
  // Goes by the declared type: a static or plain trigger body simulated as dynamic must not drive
  // its object.
  b.writes_back = rb && declared != BodyType::Static;
  // Box2D skips contacts in which no body is awake, so a trigger-only body is kept awake.
  body->SetSleepingAllowed(!sensor_only);
  body->SetLinearDamping(moved_by_forces ? std::max(rb->linear_drag_, 0.0f) : 0.0f);
  body->SetAngularDamping(moved_by_forces ? std::max(rb->angular_drag_, 0.0f) : 0.0f);
  // A body that is dynamic only for its triggers is not to be turned by the simulation.
  body->SetFixedRotation(moved_by_forces ? rb->freeze_rotation_ : true);
  body->SetBullet(rb && rb->continuous_);
  // Has to come last, because SetType and SetFixedRotation can recompute the mass from the shapes
  // and overwrite the Rigidbody's.
  refresh_mass(b);
}

void WorldState::refresh_mass(BodyRecord& b) {
  b2Body* body = b.body;
  if (body->GetType() != b2_dynamicBody) return;
  float mass = 1;
  if (b.rigidbody && b.rigidbody->body_type_ == BodyType::Dynamic) mass = b.rigidbody->mass_;
  // Written as a negation so that NaN fails it too; zero, negative and infinite masses also become
  // 1.
  if (!(mass > 0) || !std::isfinite(mass)) mass = 1;
  // The shapes give the centre and the spread of the mass; the Rigidbody gives the amount.
  body->ResetMassData();
  float shapes_mass = body->GetMass();
  b2MassData md;
  md.mass = mass;
  if (shapes_mass > 0) {
    md.center = body->GetLocalCenter();
    float cc = b2Dot(md.center, md.center);
    // Box2D gives and takes inertia about the body's origin, but only the part about the centre of
    // mass scales with the mass ratio. With shapes of mass 4, inertia 6 and cc 1, the central part
    // is 6 - 4 = 2; for mass 2 it becomes 2 * 2/4 = 1, and moving back to the origin gives 1 + 2 *
    // 1 = 3.
    float inertia_at_center = body->GetInertia() - shapes_mass * cc;
    md.I = inertia_at_center * (mass / shapes_mass) + mass * cc;
  } else {
    md.center.SetZero();
    // No shape has weight here, so the inertia is that of a solid disc of radius 1.
    md.I = 0.5f * mass;
  }
  body->SetMassData(&md);
}

void WorldState::rebuild_shape(FixtureRecord& f) {
  if (!f.fixture) return;
  BodyShape shape;
  Object& o = f.collider->object();
  make_body_shape(*f.collider, *f.body->object, shape);
  // The geometry is overwritten in place, so the fixture and its record stay valid.
  write_shape(shape, *f.fixture->GetShape());
  f.shape_stamp = chain_stamp(o, f.body->object);
  f.scale = o.lossy_scale();
  // Moving the body onto itself refreshes the broad-phase boxes of its fixtures.
  b2Body* body = f.body->body;
  body->SetTransform(body->GetPosition(), body->GetAngle());
  // A new shape moves the centre and changes the spread of the mass, even though the amount stays.
  refresh_mass(*f.body);
  find_contacts = true;
}

void WorldState::refresh_material(FixtureRecord& f) {
  if (!f.fixture) return;
  Collider& c = *f.collider;
  if (f.fixture->IsSensor() != c.is_trigger_) {
    // A new fixture: the contacts it had end, and begin again as the other kind.
    rehome(c);
    return;
  }
  // Box2D mixes friction and bounciness when a contact is created, so contacts that already exist
  // keep their old values.
  f.fixture->SetFriction(c.friction_);
  f.fixture->SetRestitution(c.bounciness_);
}

}  // namespace engine::physics_detail

#pragma once
// Inside the physics world: the Box2D world, the records that tie components to bodies and
// fixtures, and the gathered contacts. Only engine/physics includes this (and Box2D).
#include <box2d/box2d.h>

#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/weak.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/record_pool.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

inline b2Vec2 to_b2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 from_b2(b2Vec2 v) { return {v.x, v.y}; }

// A hash of the transform versions of an object and its ancestors up to (not including)
// stop: it changes whenever any of them moves. Each level's address is mixed in, so that a
// reparenting never lands on the old value by chance of sums.
inline uint32_t chain_stamp(const Object& object, const Object* stop = nullptr) {
  uint32_t h = 2166136261u;
  for (const Object* o = &object; o && o != stop; o = o->parent()) {
    h = (h ^ o->transform_version()) * 16777619u;
    h = (h ^ uint32_t(reinterpret_cast<uintptr_t>(o) >> 4)) * 16777619u;
  }
  return h;
}

struct BodyRecord;

struct WorldState;

struct FixtureRecord {
  WorldState* world = nullptr;
  Collider* collider = nullptr;
  Object* object = nullptr;    // the collider's object
  b2Fixture* fixture = nullptr;
  BodyRecord* body = nullptr;  // the body the fixture is on
  bool owns_body = false;      // a static collider's own body
  bool on = false;             // the collider is live: takes part in contacts and queries
  int layer = 0;               // its object's layer when last filtered
  uint32_t shape_stamp = 0;    // chain_stamp from the collider's object up to the body's
  Vec2 scale{1, 1};            // the object's lossy scale when the shape was built
  uint32_t id = 0;             // creation order: ties in sorted hits are broken by it
  int index = -1;              // in WorldState::fixtures
  int child_index = -1;        // in WorldState::child_fixtures, when on a child of the body's object
};

struct BodyRecord {
  // Read every step.
  b2Body* body = nullptr;
  Object* object = nullptr;        // the body follows this object's transform
  uint32_t pose_version = 0;       // the object's pose_version when last synced
  int layer = 0;                   // the object's layer when its fixtures were last filtered
  bool enabled = false;
  bool writes_back = false;        // a dynamic or kinematic Rigidbody: its pose goes to the transform
  bool move_pending = false, restore_velocity = false;
  b2Vec2 synced_position{0, 0};    // the pose the object was given (or had) at that time
  float synced_angle = 0;
  // Read when something changes.
  WorldState* world = nullptr;
  Rigidbody* rigidbody = nullptr;    // null for a static collider's own body
  Collider* own_collider = nullptr;  // the collider a static body was made for
  int fixtures = 0, sensors = 0;
  // move_position / move_rotation for the next step, and the velocity to restore after it.
  bool has_target_position = false, has_target_rotation = false;
  Vec2 target_position;
  float target_rotation = 0;  // radians
  b2Vec2 saved_velocity{0, 0};
  float saved_angular_velocity = 0;
  int index = -1;  // in WorldState::bodies
};

// A pair of fixtures touching now, kept until the delivery after it ends.
struct Touch {
  b2Contact* contact = nullptr;  // null once ended
  Weak<Collider> a, b;
  Rigidbody* body_a = nullptr;     // their Rigidbodies, valid while the contact is
  Rigidbody* body_b = nullptr;
  bool sensor = false;
  bool fresh = true;               // began since the last delivery
  bool heard_a = false, heard_b = false;  // that side was told it began
};

// A begin or end of touching[touch], in the order Box2D reported them.
struct ContactEvent {
  enum class Kind : uint8_t { Begin, End } kind = Kind::Begin;
  uint32_t touch = 0;
  // For solid contacts: what the contact looked like then (normal from a towards b).
  ContactPoint points[2];
  int point_count = 0;
  Vec2 normal;
  Vec2 velocity_a, velocity_b;
};

struct WorldState final : b2ContactListener, b2ContactFilter {
  WorldState();
  ~WorldState() override;

  b2World world{b2Vec2(0, 0)};
  LayerMatrix matrix;
  uint32_t matrix_version = 0;
  RecordPool<BodyRecord> body_records;
  RecordPool<FixtureRecord> fixture_records;
  std::vector<BodyRecord*> bodies;
  std::vector<FixtureRecord*> fixtures;
  std::vector<FixtureRecord*> child_fixtures;  // the ones whose pose relative to their body may change
  uint32_t next_fixture_id = 0;
  bool find_contacts = false;  // something moved or switched on outside the step

  // Contacts.
  std::pmr::unsynchronized_pool_resource touch_memory;
  std::pmr::unordered_map<const b2Contact*, uint32_t> touch_index{&touch_memory};
  std::vector<Touch> touching;
  std::vector<uint32_t> ended;  // indices in touching to remove after delivery
  std::vector<ContactEvent> events;

  // The fixtures on the layers of a query mask that few fixtures are on (the player's, say),
  // so that a query for them need not walk the broad-phase tree. Valid while no fixture
  // comes or goes and no object changes layer.
  struct MaskFixtures {
    uint32_t mask = 0;
    uint32_t fixture_changes = 0, layer_changes = 0;
    bool few = false;  // false: too many to be worth it
    std::vector<FixtureRecord*> list;
  };
  static constexpr std::size_t kFewFixtures = 8;
  std::vector<MaskFixtures> mask_fixtures;
  uint32_t fixture_changes = 0;
  // The list for mask, or null when more than kFewFixtures are on its layers.
  const std::vector<FixtureRecord*>* few_fixtures_on(uint32_t mask);

  // Scratch lists, kept to keep their capacity.
  mutable std::vector<b2Fixture*> query_fixtures;
  mutable std::vector<RaycastHit> query_hits;
  std::vector<Collider*> rehome_scratch;
  std::vector<Collider*> collider_scratch;

  // ---- records (body_records.cpp)
  BodyRecord* body_of(Rigidbody& rigidbody);  // made on first use
  void release_body(Rigidbody& rigidbody);
  void attach(Collider& collider);  // finds the body the collider belongs to and adds its fixture
  void detach(Collider& collider);  // removes the fixture (and a static collider's own body)
  void release_collider(Collider& collider);
  void rehome(Collider& collider);  // detach and attach again (its owner changed)
  // Moves the colliders at or below object whose body should now be another one.
  void rehome_below(Object& object);
  void set_body_enabled(BodyRecord& body, bool enabled);
  void set_fixture_on(FixtureRecord& fixture, bool on);
  void refresh_body_kind(BodyRecord& body);  // type, sleeping, damping, mass
  void refresh_mass(BodyRecord& body);
  void rebuild_shape(FixtureRecord& fixture);
  void refresh_material(FixtureRecord& fixture);
  void teleport(BodyRecord& body);
  // Pairs what moved or switched on since the last step. Box2D scans its whole list of moved
  // proxies for every proxy it removes, so this runs before removals too: after a level load
  // that list holds every new proxy, and ending the level body by body was quadratic.
  void flush_moves();
  // Layer and scale of the fixtures on the body's own object.
  void refresh_own_fixtures(BodyRecord& body);
  Rigidbody* owner_rigidbody(Collider& collider) const;
  static uint32_t id_of(const Collider& c) { return c.record_ ? c.record_->id : 0; }

  // ---- the step (step_sync.cpp)
  void before_step(float dt);
  void after_step();

  // ---- contacts (contacts.cpp)
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void deliver();
  void drop_ended();

 private:
  BodyRecord* new_body(Object& object, Rigidbody* rigidbody);
  void delete_body(BodyRecord* body);
};

inline FixtureRecord* record_of(const b2Fixture* f) {
  return reinterpret_cast<FixtureRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace engine::physics_detail

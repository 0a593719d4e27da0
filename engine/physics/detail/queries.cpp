// Ray casts, circle casts and overlap queries. Box2D's ray cast reports every fixture in no
// particular order and ignores filter bits: layers are tested here and hits sorted.
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::FixtureRecord;
using physics_detail::from_b2;
using physics_detail::record_of;
using physics_detail::to_b2;

namespace {

// Longer casts are cut here: Box2D's tree works in floats.
constexpr float kMaxCastDistance = 1e6f;

// Reads the layer from the object itself, not from the copy kept in the record, so a layer changed
// since the last step already counts here.
bool accepts(const b2Fixture* fixture, uint32_t mask, QueryTriggers triggers) {
  const FixtureRecord* f = record_of(fixture);
  if (!f->on) return false;
  if (triggers == QueryTriggers::Ignore && fixture->IsSensor()) return false;
  return (layer_bit(f->object->layer()) & mask) != 0;
}

// Every fixture whose box meets aabb and that the mask accepts.
void gather(const b2World& world, const b2AABB& aabb, uint32_t mask, QueryTriggers triggers,
            std::vector<b2Fixture*>& out) {
  struct Callback final : b2QueryCallback {
    uint32_t mask;
    QueryTriggers triggers;
    std::vector<b2Fixture*>* out;
    bool ReportFixture(b2Fixture* f) override {
      if (accepts(f, mask, triggers)) out->push_back(f);
      // True keeps the tree walk going; false would end it at this fixture.
      return true;
    }
  } cb;
  cb.mask = mask;
  cb.triggers = triggers;
  cb.out = &out;
  // The list passed in is the world's shared scratch list, so what an earlier query left there has
  // to go first.
  out.clear();
  world.QueryAABB(&cb, aabb);
}

// Nearest first. Equal fractions are common, since colliders that hold the origin are entered at
// 0; the lower id then goes first, because std::sort alone promises no order for equals.
void sort_hits(std::vector<RaycastHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    return physics_detail::WorldState::id_of(*x.collider) < physics_detail::WorldState::id_of(*y.collider);
  });
}

bool already_hit(const std::vector<RaycastHit>& hits, std::size_t from, const Collider* c) {
  for (std::size_t i = from; i < hits.size(); ++i)
    if (hits[i].collider == c) return true;
  return false;
}

// Turns a direction of any length into a unit vector and a capped length: (3, 4) with distance 10
// gives (0.6, 0.8) and 10. The comparisons are negated so that NaN fails them too. On false, unit
// and length are left unset.
bool valid_cast(Vec2 direction, float distance, Vec2& unit, float& length) {
  float l = direction.length();
  if (!(l > 1e-6f) || !(distance > 0) || !std::isfinite(l)) return false;
  unit = direction / l;
  length = std::min(distance, kMaxCastDistance);
  return true;
}

// The corners may come in any order: (2, 5) and (4, 1) with pad 1 give a box from (1, 0) to (5,
// 6).
b2AABB box_around(Vec2 a, Vec2 b, float pad) {
  b2AABB box;
  box.lowerBound = {std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad};
  box.upperBound = {std::max(a.x, b.x) + pad, std::max(a.y, b.y) + pad};
  return box;
}

}  // namespace

namespace physics_detail {

// Null sends the caller to the tree. The list goes by layer alone, so the caller still has to test
// whether a fixture is on, is a sensor or has an enabled body.
const std::vector<FixtureRecord*>* WorldState::few_fixtures_on(uint32_t mask) {
  MaskFixtures* m = nullptr;
  for (MaskFixtures& e : mask_fixtures)
    if (e.mask == mask) m = &e;
  if (!m) {
    // The table stays within the capacity it has, so a new mask that finds it full gets no entry
    // and goes by the tree.
    if (mask_fixtures.size() == mask_fixtures.capacity()) return nullptr;  // no heap in battle
    m = &mask_fixtures.emplace_back();
    m->mask = mask;
    m->list.reserve(kFewFixtures);
    // Any value other than the current count forces the build below: at count 7 this stores 8, and
    // the two differ.
    m->fixture_changes = fixture_changes + 1;  // not built yet
  }
  if (m->fixture_changes != fixture_changes || m->layer_changes != Object::layer_changes()) {
    m->fixture_changes = fixture_changes;
    m->layer_changes = Object::layer_changes();
    m->few = true;
    m->list.clear();
    for (FixtureRecord* f : fixtures) {
      if (!(layer_bit(f->object->layer()) & mask)) continue;
      // The ninth match gives up. The verdict is kept along with the counters, so a crowded mask
      // is not scanned again until one of them changes.
      if (m->list.size() == kFewFixtures) {
        m->few = false;
        m->list.clear();
        break;
      }
      m->list.push_back(f);
    }
  }
  return m->few ? &m->list : nullptr;
}

}  // namespace physics_detail

Object* RaycastHit::object() const { return collider ? &collider->object() : nullptr; }

// Works in two passes, the ray itself and then a point test at the origin, and sorts the merged
// hits.
int PhysicsWorld::raycast_all(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                              std::vector<RaycastHit>& out, QueryTriggers triggers) const {
  out.clear();
  Vec2 d;
  float length;
  if (!valid_cast(direction, distance, d, length) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return 0;
  Vec2 end = origin + d * length;

  struct Callback final : b2RayCastCallback {
    uint32_t mask;
    QueryTriggers triggers;
    float length;
    std::vector<RaycastHit>* out;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      // -1 tells Box2D to pass over this fixture and leave the ray's length as it is.
      if (!accepts(f, mask, triggers)) return -1;
      out->push_back({record_of(f)->collider, from_b2(point), from_b2(normal), fraction * length, fraction});
      return 1;  // keep going with the whole ray: every hit is wanted
    }
  } cb;
  cb.mask = mask;
  cb.triggers = triggers;
  cb.length = length;
  cb.out = &out;
  state_->world.RayCast(&cb, to_b2(origin), to_b2(end));

  // Box2D does not report shapes that hold the origin; a cast from inside one meets it at 0.
  auto& candidates = state_->query_fixtures;
  // The tiny box merely finds candidates near the origin; TestPoint below decides.
  gather(state_->world, box_around(origin, origin, 0.001f), mask, triggers, candidates);
  for (b2Fixture* f : candidates) {
    Collider* c = record_of(f)->collider;
    // A collider the ray pass already reported keeps that hit and is not entered twice.
    if (!f->TestPoint(to_b2(origin)) || already_hit(out, 0, c)) continue;
    // Inside a shape there is no surface to take a normal from, so the reversed direction stands
    // in and still faces the caster.
    out.push_back({c, origin, -d, 0, 0});
  }
  sort_hits(out);
  return int(out.size());
}

// Collects and sorts all the hits, then takes the first, so ties fall as they do in raycast_all.
// On a miss, hit is left as it was.
bool PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, RaycastHit& hit,
                           QueryTriggers triggers) const {
  auto& hits = state_->query_hits;
  if (raycast_all(origin, direction, distance, mask, hits, triggers) == 0) return false;
  hit = hits.front();
  return true;
}

int PhysicsWorld::overlap_circle(Vec2 center, float radius, uint32_t mask, std::vector<Collider*>& out,
                                 QueryTriggers triggers) const {
  out.clear();
  if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) return 0;
  b2CircleShape circle;
  circle.m_radius = radius;
  circle.m_p = to_b2(center);
  // The circle's centre is already in world coordinates, so its transform must add nothing.
  b2Transform identity;
  identity.SetIdentity();
  // Few fixtures on the mask's layers: test them directly. A shape that overlaps the circle
  // lies in its box, and so inside the fattened box the tree keeps for it, so the tree would
  // have offered the same ones. With one hit or none the order does not matter; more go the
  // tree's way below, for its order.
  if (const auto* few = state_->few_fixtures_on(mask)) {
    Collider* hit = nullptr;
    int hits = 0;
    for (const FixtureRecord* r : *few) {
      const b2Fixture* f = r->fixture;
      // A disabled body has no proxies in the tree, so skipping it here keeps both ways in
      // agreement.
      if (!f || !accepts(f, mask, triggers) || !f->GetBody()->IsEnabled()) continue;
      // Shapes with several children are left to the tree; a count of 2 gets past the early return
      // below.
      if (f->GetShape()->GetChildCount() != 1) {
        hits = 2;
        break;
      }
      if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) continue;
      hit = r->collider;
      // A second hit makes the order matter, so the loop stops and the tree starts over; out is
      // still empty at this point.
      if (++hits > 1) break;
    }
    if (hits <= 1) {
      if (hit) out.push_back(hit);
      return hits;
    }
  }
  auto& candidates = state_->query_fixtures;
  gather(state_->world, box_around(center, center, radius), mask, triggers, candidates);
  for (b2Fixture* f : candidates)
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
      out.push_back(record_of(f)->collider);
  return int(out.size());
}

int PhysicsWorld::circle_cast_all(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t mask,
                                  std::vector<RaycastHit>& out, QueryTriggers triggers) const {
  out.clear();
  Vec2 d;
  float length;
  if (!(radius > 0) || !std::isfinite(radius) || !valid_cast(direction, distance, d, length)) return 0;
  Vec2 end = origin + d * length;
  // The centre stays at the shape's own zero, because at_origin places the circle in the world.
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at_origin;
  at_origin.Set(to_b2(origin), 0);
  auto& candidates = state_->query_fixtures;
  // The box spans the whole sweep, so on a slanted cast it also takes in fixtures the circle
  // passes by; the tests below drop them.
  gather(state_->world, box_around(origin, end, radius), mask, triggers, candidates);
  for (b2Fixture* f : candidates) {
    Collider* c = record_of(f)->collider;
    const b2Transform& xf = f->GetBody()->GetTransform();
    // A circle that starts in contact is settled here at distance 0, which leaves the shape cast
    // the ones that start apart.
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at_origin, xf)) {
      out.push_back({c, origin, -d, 0, 0});
      continue;
    }
    b2ShapeCastInput in;
    in.proxyA.Set(f->GetShape(), 0);
    in.transformA = xf;
    in.proxyB.Set(&circle, 0);
    in.transformB = at_origin;
    // The fixture stands still as A and the circle moves as B over the full length, so lambda is
    // the fraction of the cast: 0.25 of a length of 20 is distance 5.
    in.translationB = to_b2(d * length);
    b2ShapeCastOutput cast;
    if (!b2ShapeCast(&cast, &in)) continue;
    Vec2 normal = from_b2(cast.normal);
    // Keeps the normal facing the caster: with d (1, 0), a normal of (1, 0) becomes (-1, 0).
    if (dot(normal, d) > 0) normal = -normal;
    out.push_back({c, from_b2(cast.point), normal, cast.lambda * length, cast.lambda});
  }
  sort_hits(out);
  return int(out.size());
}

bool PhysicsWorld::circle_cast(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t mask,
                               RaycastHit& hit, QueryTriggers triggers) const {
  // This scratch list is shared with raycast, so the nearest hit is copied out before another
  // query refills it.
  auto& hits = state_->query_hits;
  if (circle_cast_all(origin, radius, direction, distance, mask, hits, triggers) == 0) return false;
  hit = hits.front();
  return true;
}

// Hits come in the order the tree offers them, unsorted. The small box picks candidates and the
// exact test is made on the shape.
int PhysicsWorld::overlap_point(Vec2 point, uint32_t mask, std::vector<Collider*>& out, QueryTriggers triggers) const {
  out.clear();
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return 0;
  auto& candidates = state_->query_fixtures;
  gather(state_->world, box_around(point, point, 0.001f), mask, triggers, candidates);
  for (b2Fixture* f : candidates)
    if (f->TestPoint(to_b2(point))) out.push_back(record_of(f)->collider);
  return int(out.size());
}

}  // namespace engine

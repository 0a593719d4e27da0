/*
 * Keeps a picture of the running level for the automated player: a grid of drivable cells, rebuilt
 * about once a second, and lists of targets, pickups, mines and hazards, re-read about ten times a
 * second. refresh() drives both and starts from nothing when the tile map object is gone. saw()
 * feeds back what a screen shows: mines and hazards from the last scan that fall inside it become
 * known. Beyond standing colliders, only what was seen this way shapes the grid, so a new
 * sighting, or a known one vanishing, zeroes next_grid_ and the next refresh() rebuilds.
 */
#include "game/autoplay/level_view.h"

#include <algorithm>
#include <cmath>

#include "engine/level/map_properties.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/bonus/medical_kit_bonus.h"
#include "game/bonus/money_bonus.h"
#include "game/bonus/money_bonus_move_to_player.h"
#include "game/bonus/shield_kit.h"
#include "game/level/tiled_map_states.h"
#include "game/projectiles/bullet_script.h"
#include "game/projectiles/laser_script.h"
#include "game/bonus/mine_script.h"
#include "game/buildings/generator_building.h"
#include "game/buildings/producing_building.h"
#include "game/buildings/protector_building.h"
#include "game/damage/boss_contact_player.h"
#include "game/damage/health_stats.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "game/traps/saw.h"
#include "game/traps/simple_rotate.h"
#include "game/traps/trap_boss_1.h"

namespace autoplay {
namespace {

constexpr double kGridPeriod = 1.0;  // gates open, buildings fall: the grid is re-read this often
// In seconds; a listed position can be about this old when it is read.
constexpr double kScanPeriod = 0.1;

// A collider without a rigidbody counts as standing, as does one on a static body. Whatever can
// move must not block a cell, since the mark would stay until the next rebuild.
bool moves(const engine::Collider& c) {
  engine::Rigidbody* rb = c.attached_rigidbody();
  return rb && rb->body_type() != engine::BodyType::Static;
}

// Direct children only; a container the scene lacks gives false.
bool is_child_of_named(const engine::Object& o, const engine::Object* container) {
  return container && o.parent() == container;
}

}  // namespace

// Takes the mission's name or its number as text, matched exactly; anything else, an empty string
// included, is Unknown.
Mission mission_of(const std::string& value) {
  if (value == "KILL_ALL_ENEMY" || value == "0") return Mission::KillAll;
  if (value == "DESTROY_ENEMY_BUILDINGS" || value == "1") return Mission::Buildings;
  if (value == "KILL_ENEMY_AND_DESTROY_BUILDINGS" || value == "6") return Mission::KillAndBuildings;
  if (value == "KILL_THE_BOSS" || value == "5") return Mission::Boss;
  return Mission::Unknown;
}

// The specific components are tested first, so Effect is what remains: a bonus that is neither
// medical kit, shield nor money.
std::optional<PickupKind> pickup_kind(const engine::Object& o) {
  auto* bonus = o.get_component<AbstractBonus>();
  if (!bonus || bonus->m_is_activate) return std::nullopt;
  if (o.get_component<MedicalKitBonus>()) return PickupKind::Health;
  if (o.get_component<ShieldKit>()) return PickupKind::Shield;
  if (o.get_component<MoneyBonus>() || o.get_component<MoneyBonusMoveToPlayer>()) return PickupKind::Coin;
  return PickupKind::Effect;
}

const char* pickup_kind_name(PickupKind kind) {
  switch (kind) {
    case PickupKind::Health: return "health";
    case PickupKind::Shield: return "shield";
    case PickupKind::Coin: return "coin";
    case PickupKind::Effect: return "effect";
  }
  // Reached only by a value outside the enumerators.
  return "effect";
}

void LevelView::refresh(engine::Runtime& runtime) {
  double now = runtime.time().time();
  // The weak handle goes empty with the old map object, so this branch runs once for a new map,
  // and on every call while there is none.
  if (!map_.get()) {
    engine::Object* map = runtime.scene().find("TileMap");
    map_ = map ? map->handle() : engine::Weak<engine::Object>{};
    grid_.reset(0, 0, {});
    targets_.clear();
    pickups_.clear();
    mines_.clear();
    known_mines_.clear();
    hazards_.clear();
    known_hazards_.clear();
    saw_track_.clear();
    mission_ = Mission::Unknown;
    shot_reach_ = shot_speed_ = 0;
    // The mission has to be read before the first scan, which uses it to decide which targets
    // count.
    if (engine::Object* level = runtime.scene().find("Level"))
      if (auto* props = level->get_component<engine::MapProperties>())
        if (const std::string* m = props->get<std::string>("mission")) mission_ = mission_of(*m);
    // Both timers fall due now, so grid and lists are filled in this same call.
    next_grid_ = next_scan_ = now;
    if (!map) return;
  }
  if (now >= next_grid_) {
    rebuild_grid(runtime);
    next_grid_ = now + kGridPeriod;
  }
  if (now >= next_scan_) {
    scan_objects(runtime);
    next_scan_ = now + kScanPeriod;
  }
}

void LevelView::saw(engine::Vec2 centre, engine::Vec2 half) {
  bool found = false;
  for (engine::Vec2 m : mines_) {
    if (std::fabs(m.x - centre.x) > half.x || std::fabs(m.y - centre.y) > half.y) continue;
    // Mines are kept as bare positions, so one within 0.3 of a known mine is taken for the same
    // one.
    if (std::any_of(known_mines_.begin(), known_mines_.end(), [&](engine::Vec2 k) { return engine::distance(k, m) < 0.3f; }))
      continue;
    known_mines_.push_back(m);
    found = true;
  }
  for (const Hazard& h : hazards_) {
    // The box is widened by the radius: a hazard of radius 2 centred 1.5 beyond the edge is
    // already in view.
    if (std::fabs(h.position.x - centre.x) > half.x + h.radius || std::fabs(h.position.y - centre.y) > half.y + h.radius)
      continue;
    if (h.kind == HazardKind::Saw) {  // it moves: where it has been marks its track
      Cell c = grid_.cell_of(h.position);
      // rebuild_grid() sizes the track map. Until that has happened its size differs from the
      // grid's and the index would run past its end, so the sighting is dropped.
      if (grid_.inside(c) && saw_track_.size() == std::size_t(grid_.width() * grid_.height()) &&
          !saw_track_[std::size_t(c.y * grid_.width() + c.x)]) {
        saw_track_[std::size_t(c.y * grid_.width() + c.x)] = 1;
        found = true;
      }
      continue;
    }
    // Matched by object, not position; the copy kept holds the place where it was first seen.
    if (std::any_of(known_hazards_.begin(), known_hazards_.end(), [&](const Hazard& k) { return k.object == h.object; }))
      continue;
    known_hazards_.push_back(h);
    found = true;
  }
  if (found) next_grid_ = 0;  // keep the new ones off the routes
}

void LevelView::rebuild_grid(engine::Runtime& runtime) {
  engine::Object* map = map_.get();
  auto* states = map ? map->get_component<TiledMapStates>() : nullptr;
  if (!states) return;
  // Adding 0.5 before the cast rounds instead of truncating: 19.9999 gives 20 columns.
  int w = int(states->WidthMap() + 0.5f), h = int(states->HeightMap() + 0.5f);
  engine::Vec2 top_left = states->PositionMap().xy();
  // The map's position is its top left corner, while row 0 of the grid is the bottom one: a top at
  // y = 10 with 30 rows puts the origin at y = -20.
  grid_.reset(w, h, {top_left.x, top_left.y - float(h)});
  static thread_local std::vector<engine::Collider*> found;
  engine::PhysicsWorld& physics = engine::physics(runtime);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      found.clear();
      // The radius stays below the cell's half width of 0.5, so a wall filling the next cell does
      // not block this one.
      physics.overlap_circle(grid_.centre({x, y}), 0.42f, ~0u, found, engine::QueryTriggers::Ignore);
      for (engine::Collider* c : found)
        if (!moves(*c)) {
          grid_.set_blocked({x, y}, true);
          break;
        }
    }
  for (engine::Vec2 m : known_mines_) grid_.set_blocked(grid_.cell_of(m), true);
  // A bladed bar or a zone that sends tanks after whoever lingers: routes go round. A plain
  // bar only shoves, and may stand in the one way through: it is driven past.
  for (const Hazard& hazard : known_hazards_) {
    if (hazard.kind == HazardKind::Spinner) continue;
    float reach = hazard.radius + 1.1f;  // a tank's half width and the slack of driving between cells
    Cell lo = grid_.cell_of(hazard.position - engine::Vec2{reach, reach});
    Cell hi = grid_.cell_of(hazard.position + engine::Vec2{reach, reach});
    // The cell box is just the search range; the distance test trims it to a disc. A bar of length
    // 4 has radius 2 and blocks the cells whose centre lies within 3.1.
    for (int y = lo.y; y <= hi.y; ++y)
      for (int x = lo.x; x <= hi.x; ++x)
        if (engine::distance(grid_.centre({x, y}), hazard.position) <= reach) grid_.set_blocked({x, y}, true);
  }
  // The order matters: update_costs() counts blocked neighbours and overwrites every cost, so
  // blocking must be finished before it and the saw costs added after it.
  grid_.update_costs();
  // A track map of another size would number its cells differently, so it starts again empty.
  if (saw_track_.size() != std::size_t(w * h)) saw_track_.assign(std::size_t(w * h), 0);
  // Costs add up along a track: on a straight run an inner cell gets 8 + 4 + 4 = 16, which route()
  // weighs as 9.6 on top of the plain step.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (saw_track_[std::size_t(y * w + x)])
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) grid_.add_cost({x + dx, y + dy}, dx || dy ? 4 : 8);
}

void LevelView::scan_objects(engine::Runtime& runtime) {
  targets_.clear();
  pickups_.clear();
  std::vector<engine::Vec2> mines;
  std::vector<Hazard> hazards;
  float reach = 0, speed = 0;
  engine::Scene& scene = runtime.scene();
  engine::Object* enemies = scene.find("Level/Enemy");
  engine::Object* buildings = scene.find("Level/Building");
  // The lambda receives itself as a parameter so that it can recurse. A branch that returns keeps
  // that object's children out of the scan, and an inactive object hides its whole subtree.
  auto visit = [&](auto&& self, engine::Object& o) -> void {
    if (!o.active_in_hierarchy()) return;
    engine::Vec2 p = o.position().xy();
    bool counted = is_child_of_named(o, enemies) || is_child_of_named(o, buildings);
    if (o.compare_tag("Enemy") || counted) {
      Target t;
      t.object = o.handle();
      t.position = p;
      engine::Rigidbody* rb = o.get_component<engine::Rigidbody>();
      t.building = !rb || rb->body_type() == engine::BodyType::Static;
      // A boss mission counts every target found, a buildings mission only direct children of
      // Level/Building, and the others the direct children of either container.
      t.counts = counted || mission_ == Mission::Boss;
      if (mission_ == Mission::Buildings) t.counts = is_child_of_named(o, buildings);
      if (o.get_component<GeneratorBuilding>()) t.priority = 3;
      else if (o.get_component<ProtectorBuilding>()) t.priority = 2;
      else if (o.get_component<ProducingBuilding>()) t.priority = 1;
      if (auto* hs = o.get_component<HealthStats>()) t.immortal = hs->m_is_immortal;
      targets_.push_back(t);
      return;  // its parts are not targets of their own
    }
    if (auto* shot = o.get_component<BulletScript>()) {
      // The longest reach in this scan wins: Speed 12 with TimeLeft 0.5 gives 6, and the speed
      // kept is that same shot's.
      if (Dravo::has_bit(shot->m_damage_object, Dravo::TypeObjectDamage::ENEMY) && shot->Speed * shot->TimeLeft > reach) {
        reach = shot->Speed * shot->TimeLeft;
        speed = shot->Speed;
      }
      return;
    }
    if (auto* beam = o.get_component<LaserScript>()) {  // a beam that hits nothing shows its reach
      if (Dravo::has_bit(beam->m_damage_object, Dravo::TypeObjectDamage::ENEMY) && beam->m_max_distance_laser > reach) {
        reach = beam->m_max_distance_laser;
        speed = 1e3f;  // it arrives at once: no lead
      }
      return;
    }
    if (o.get_component<mineScript>()) {
      mines.push_back(p);
      return;
    }
    if (o.get_component<Saw>()) {
      auto* c = o.get_component<engine::CircleCollider>();
      hazards.push_back({o.handle(), p, c ? c->radius() : 0.45f, HazardKind::Saw});
      return;
    }
    if (auto* bar = o.get_component<engine::BoxCollider>(); bar && o.get_component<SimpleRotate>()) {
      bool blades = o.get_component<BossContactPlayer>() != nullptr;
      // Half the longer side is the reach of the turning bar: one of 3 by 0.5 reaches 1.5.
      hazards.push_back({o.handle(), p, 0.5f * std::max(bar->size().x, bar->size().y),
                         blades ? HazardKind::BladeSpinner : HazardKind::Spinner});
      return;
    }
    if (o.get_component<TrapBoss_1>()) {  // its tanks are found among its children
      auto* c = o.get_component<engine::CircleCollider>();
      hazards.push_back({o.handle(), p, c ? c->radius() : 1.4f, HazardKind::LingerZone});
    }
    if (std::optional<PickupKind> kind = pickup_kind(o)) {
      Pickup k;
      k.object = o.handle();
      k.position = p;
      k.kind = *kind;
      pickups_.push_back(k);
      return;
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) self(self, *o.child(i));
  };
  for (std::size_t i = 0; i < scene.root_count(); ++i) visit(visit, *scene.root(i));
  mines_ = std::move(mines);
  hazards_ = std::move(hazards);
  std::size_t standing = known_hazards_.size();
  // A destroyed or switched-off hazard is forgotten, and the rebuild asked for below frees its
  // cells.
  std::erase_if(known_hazards_, [](const Hazard& h) { return !h.object.get() || !h.object.get()->active_in_hierarchy(); });
  if (known_hazards_.size() != standing) next_grid_ = 0;
  // A mine that went off is gone from the known ones too.
  std::size_t known = known_mines_.size();
  // A known mine stays only while this scan found one within 0.3 of it, the tolerance saw() uses
  // too. mines_ must therefore already hold the new list.
  std::erase_if(known_mines_, [&](engine::Vec2 k) {
    return std::none_of(mines_.begin(), mines_.end(), [&](engine::Vec2 m) { return engine::distance(k, m) < 0.3f; });
  });
  if (known_mines_.size() != known) next_grid_ = 0;
  // With no shot in flight the last values stay. Otherwise this scan replaces them, even with a
  // shorter reach, so a change of gun is followed.
  if (reach > 0) {
    shot_reach_ = reach;
    shot_speed_ = speed;
  }
}

}  // namespace autoplay

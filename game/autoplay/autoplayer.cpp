#include "game/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/core/constants.h"
#include "game/tank/player_stats_script.h"
#include "game/tank/tank_controller_script.h"
#include "game/autoplay/steering.h"

namespace autoplay {
namespace {

using engine::Vec2;

constexpr float kSightRange = 9.5f;      // just inside the auto-aim's reach
constexpr float kFightFar = 9.0f;  // most enemies see 7-8 units: fight from just inside our reach
constexpr float kEnemySight = 8.0f;  // how far most tanks and turrets see
constexpr float kLongSight = 10.0f;  // how far lasers reach and homing rockets look
constexpr float kTwoPlayerAim = 6.5f;  // how far a turret aims itself in a two-player game
constexpr float kHurtShare = 0.6f;       // below this share of health, fetch a kit
constexpr float kPickupDetour = 6.0f;    // coins and kits this close are worth the drive
constexpr double kThinkPeriod = 0.25;
constexpr double kRoutePeriod = 0.6;
constexpr int kSource = engine::input_source::kPlayback;

Vec2 unit(Vec2 v) {
  float l = v.length();
  return l > 1e-5f ? v / l : Vec2{};
}
// Breadth first over open cells from `from`: the first one `wanted` takes, in `out`.
template <typename Wanted>
bool first_open(const NavGrid& grid, Cell from, std::size_t cells, int width, Wanted wanted, Cell& out) {
  std::vector<uint8_t> queued(cells, 0);
  std::deque<Cell> open{from};
  queued[std::size_t(from.y * width + from.x)] = 1;
  while (!open.empty()) {
    Cell c = open.front();
    open.pop_front();
    if (wanted(c)) {
      out = c;
      return true;
    }
    static constexpr int kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      Cell n{c.x + kDx[k], c.y + kDy[k]};
      if (grid.blocked(n) || queued[std::size_t(n.y * width + n.x)]) continue;
      queued[std::size_t(n.y * width + n.x)] = 1;
      open.push_back(n);
    }
  }
  return false;
}

}  // namespace

Autoplayer::Autoplayer(int player) : player_(player), trace_period_(trace_period_from_env()) {
  bool two = player == 2;
  horizontal_ = two ? "Horizontal2" : "Horizontal";
  vertical_ = two ? "Vertical2" : "Vertical";
  fire_ = two ? "Fire2" : "Fire1";
}

void Autoplayer::release(engine::VirtualInput& input) {
  input.set_axis(horizontal_, 0, kSource);
  input.set_axis(vertical_, 0, kSource);
  input.set_button(fire_, false, kSource);
  if (player_ == 1) {
    input.set_axis("HTurret", 0, kSource);
    input.set_axis("VTurret", 0, kSource);
  }
}

PlayerStatsScript* Autoplayer::find_tank(engine::Runtime& runtime) {
  if (PlayerStatsScript* s = tank_.get(); s && s->object().active_in_hierarchy()) return s;
  tank_.reset();
  double now = runtime.time().unscaled_time();
  if (now < next_tank_search_) return nullptr;
  next_tank_search_ = now + 0.25;  // a dead tank comes back later: look now and then
  const char* name = player_ == 2 ? "pl2" : "pl1";
  engine::Scene& scene = runtime.scene();
  for (std::size_t i = 0; i < scene.root_count(); ++i) {
    std::vector<PlayerStatsScript*> all;
    scene.root(i)->get_components_in_children(all);
    for (PlayerStatsScript* s : all)
      if (s->Name() == name && s->object().active_in_hierarchy()) {
        tank_ = s->weak_self<PlayerStatsScript>();
        return s;
      }
  }
  return nullptr;
}

bool Autoplayer::sees(engine::Runtime& runtime, engine::Object& tank, engine::Object& target) const {
  static thread_local std::vector<engine::RaycastHit> hits;
  hits.clear();
  Vec2 from = tank.position().xy(), to = target.position().xy();
  float d = engine::distance(from, to);
  if (d < 1e-3f) return true;
  static const uint32_t kMask = ~(engine::layer_bit(engine::layer_index("Water")) |
                                  engine::layer_bit(engine::layer_index("OnlyPlayer_2")));
  engine::physics(runtime).raycast_all(from, (to - from) / d, d, kMask, hits, engine::QueryTriggers::Ignore);
  for (auto& h : hits) {
    engine::Object* o = h.object();
    if (!o) continue;
    if (o == &tank || o->is_child_of(&tank)) continue;
    if (o == &target || o->is_child_of(&target)) return true;
    if (engine::Rigidbody* rb = h.collider->attached_rigidbody(); rb && rb->body_type() == engine::BodyType::Dynamic) {
      // An enemy tank in front takes the shots: that one is the fight.
      if (rb->object().compare_tag("Enemy")) return false;
      continue;  // one of ours in the way moves on
    }
    return false;
  }
  return true;
}

void Autoplayer::look(const LevelView& level, Vec2 here, const Vec2& half, double now) {
  const NavGrid& grid = level.grid();
  if (seen_width_ != grid.width() || seen_height_ != grid.height()) {
    seen_width_ = grid.width();
    seen_height_ = grid.height();
    seen_.assign(std::size_t(seen_width_) * std::size_t(seen_height_), 0);
    seen_at_.assign(seen_.size(), 0.f);
    visited_.assign(seen_.size(), 0);
    memory_.clear();
  }
  Cell lo = grid.cell_of(here - half), hi = grid.cell_of(here + half);
  for (int y = std::max(0, lo.y); y <= std::min(seen_height_ - 1, hi.y); ++y)
    for (int x = std::max(0, lo.x); x <= std::min(seen_width_ - 1, hi.x); ++x) {
      seen_[std::size_t(y * seen_width_ + x)] = 1;
      seen_at_[std::size_t(y * seen_width_ + x)] = float(now);
    }
  // Where it has driven: every cell within 2 units.
  Cell at = grid.cell_of(here);
  for (int y = std::max(0, at.y - 2); y <= std::min(seen_height_ - 1, at.y + 2); ++y)
    for (int x = std::max(0, at.x - 2); x <= std::min(seen_width_ - 1, at.x + 2); ++x)
      visited_[std::size_t(y * seen_width_ + x)] = 1;
  // Forget what is dead, and what is no longer where it was last seen.
  std::erase_if(memory_, [&](const Memory& m) {
    engine::Object* o = m.object.get();
    if (!o || !o->active_in_hierarchy()) return true;
    return in_view(m.position, here, half) && !in_view(o->position().xy(), here, half);
  });
  for (const Target& t : level.targets()) {
    if (!in_view(t.position, here, half)) continue;
    auto it = std::find_if(memory_.begin(), memory_.end(), [&](const Memory& m) { return m.object == t.object; });
    if (it == memory_.end()) memory_.push_back({t.object, t.position, t.building, t.counts, t.immortal, t.priority});
    else {
      it->position = t.position;
      it->immortal = t.immortal;
    }
  }
}

bool Autoplayer::next_unseen(const NavGrid& grid, Cell from, Cell& out) const {
  if (grid.blocked(from)) return false;
  return first_open(grid, from, seen_.size(), seen_width_,
                    [&](Cell c) { return !seen_[std::size_t(c.y * seen_width_ + c.x)]; }, out);
}

bool Autoplayer::next_unvisited(const NavGrid& grid, Cell from, Cell& out) const {
  if (grid.blocked(from) || visited_.size() != seen_.size()) return false;
  auto open_space = [&](Cell c) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (grid.blocked({c.x + dx, c.y + dy})) return false;
    return true;
  };
  return first_open(grid, from, seen_.size(), seen_width_,
                    [&](Cell c) { return !visited_[std::size_t(c.y * seen_width_ + c.x)] && open_space(c); }, out);
}

bool Autoplayer::stalest(const NavGrid& grid, Cell from, Cell& out) const {
  if (grid.blocked(from)) return false;
  std::vector<uint8_t> visited(seen_.size(), 0);
  std::deque<Cell> open{from};
  visited[std::size_t(from.y * seen_width_ + from.x)] = 1;
  float oldest = std::numeric_limits<float>::max();
  while (!open.empty()) {
    Cell c = open.front();
    open.pop_front();
    float at = seen_at_[std::size_t(c.y * seen_width_ + c.x)];
    if (at < oldest - 1.0f) {  // nearer ones win a tie
      oldest = at;
      out = c;
    }
    static constexpr int kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      Cell n{c.x + kDx[k], c.y + kDy[k]};
      if (grid.blocked(n) || visited[std::size_t(n.y * seen_width_ + n.x)]) continue;
      visited[std::size_t(n.y * seen_width_ + n.x)] = 1;
      open.push_back(n);
    }
  }
  return oldest < std::numeric_limits<float>::max();
}

bool Autoplayer::ignored(const engine::Weak<engine::Object>& o, double now) const {
  for (const Ignored& i : ignored_)
    if (i.object == o && now < i.until) return true;
  return false;
}

void Autoplayer::choose_goal(engine::Runtime& runtime, const LevelView& level, Vec2 here, float health_share) {
  double now = runtime.time().time();
  // A goal that takes far too long is out of reach (or not to be taken): leave it for a while.
  std::erase_if(ignored_, [&](const Ignored& i) { return now >= i.until || !i.object.get(); });
  double limit = goal_ == Goal::Pickup ? 6.0 : goal_ == Goal::Health ? 6.0 + goal_distance_ : goal_ == Goal::Hunt ? 30.0 : 1e9;
  // Drawing no nearer for a while is as good as out of reach (a gate, a crowd in the way).
  float to_goal = engine::distance(here, goal_point_);
  if (to_goal < goal_best_distance_ - 0.5f) {
    goal_best_distance_ = to_goal;
    goal_best_at_ = now;
  }
  bool stalled = (goal_ == Goal::Pickup || goal_ == Goal::Health) && now - goal_best_at_ > 5.0;
  if (goal_object_.get() && (now - goal_since_ > limit || stalled)) {
    double until = now + (goal_ == Goal::Hunt ? 20.0 : 40.0);
    ignored_.push_back({goal_object_, until});
    if (goal_ != Goal::Hunt)  // coins lie in heaps: give up the whole heap
      for (const Pickup& p : level.pickups())
        if (engine::distance(p.position, goal_point_) < 1.5f) ignored_.push_back({p.object, until});
    goal_ = Goal::None;
  }
  if (goal_ == Goal::Explore && (now - goal_since_ > 25.0 || now - goal_best_at_ > 10.0)) {
    // Give that corner up: as if seen and driven to.
    Cell c = level.grid().cell_of(goal_point_);
    for (int y = std::max(0, c.y - 2); y <= std::min(seen_height_ - 1, c.y + 2); ++y)
      for (int x = std::max(0, c.x - 2); x <= std::min(seen_width_ - 1, c.x + 2); ++x) {
        std::size_t i = std::size_t(y * seen_width_ + x);
        if (x == c.x && y == c.y) seen_[i] = 1;
        visited_[i] = 1;
        seen_at_[i] = float(now);
      }
    goal_ = Goal::None;
  }
  Goal goal = Goal::None;
  Vec2 point;
  engine::Weak<engine::Object> object;
  // Where it can drive from here: a kit behind a shut gate is no kit.
  Cell from = level.grid().cell_of(here);
  if (level.grid().blocked(from)) level.grid().nearest_free(from, from, 2);
  level.grid().reachable(from, reachable_);
  // How many tanks it knows of round a place: a kit among them is dear, a tank among others
  // is left for one on its own.
  auto crowd = [&](Vec2 p, const engine::Object* besides) {
    int n = 0;
    for (const Memory& m : memory_)
      if (!m.building && m.object.get() != besides && engine::distance(m.position, p) < 7.0f) ++n;
    return n;
  };
  auto nearest_pickup = [&](auto accept, float max_distance) {
    float best = max_distance;
    const Pickup* found = nullptr;
    for (const Pickup& p : level.pickups()) {
      Cell c = level.grid().cell_of(p.position);
      if (!level.grid().inside(c) || !seen_[std::size_t(c.y * seen_width_ + c.x)] || !accept(p.kind) ||
          ignored(p.object, now) || !level.grid().reached(reachable_, c))
        continue;
      float d = engine::distance(here, p.position) + 8.0f * float(crowd(p.position, nullptr));
      if (d < best) {
        best = d;
        found = &p;
      }
    }
    return found;
  };
  if (health_share < kHurtShare) {
    if (const Pickup* kit = nearest_pickup([](PickupKind k) { return k == PickupKind::Health; }, 1e9f)) {
      goal = Goal::Health;
      point = kit->position;
      object = kit->object;
    }
  }
  if (goal == Goal::None && fighting_) {
    goal = Goal::Fight;
    object = fight_target_;
    if (engine::Object* o = fight_target_.get()) point = o->position().xy();
  }
  if (goal == Goal::None) {
    if (const Pickup* p = nearest_pickup(
            [&](PickupKind k) { return k != PickupKind::Health || health_share < 0.9f; }, kPickupDetour)) {
      goal = Goal::Pickup;
      point = p->position;
      object = p->object;
    }
  }
  // Badly hurt with no kit in sight: look for one rather than for a fight.
  // Kits stand still: once every cell has been seen, every kit is known and looking is over.
  Cell unseen;
  bool seek_kit = health_share < 0.35f && next_unseen(level.grid(), level.grid().cell_of(here), unseen);
  // Backing off while hurt only helps when it can heal: a kit known, or places left to find one.
  heal_hope_ = goal == Goal::Health || seek_kit;
  if (goal == Goal::None && !memory_.empty() && !seek_kit) {
    float best = std::numeric_limits<float>::max();
    for (const Memory& m : memory_) {
      if (ignored(m.object, now) || m.immortal) continue;
      float d = engine::distance(here, m.position) + (m.counts ? 0.f : 40.f) - 15.f * float(m.priority) +
                (m.building ? 0.f : 5.f * float(crowd(m.position, m.object.get())));
      if (d < best) {
        best = d;
        point = m.position;
        object = m.object;
      }
    }
    if (object.get()) goal = Goal::Hunt;
  }
  if (goal == Goal::None) {
    Cell c;
    bool keep = goal_ == Goal::Explore && level.grid().inside(level.grid().cell_of(goal_point_)) &&
                !seen_[std::size_t(level.grid().cell_of(goal_point_).y * seen_width_ + level.grid().cell_of(goal_point_).x)];
    if (keep) {
      goal = Goal::Explore;
      point = goal_point_;
    } else if (next_unseen(level.grid(), level.grid().cell_of(here), c)) {
      goal = Goal::Explore;
      point = level.grid().centre(c);
    } else if (!level.grid().empty()) {
      // Everything seen and nothing left in sight: drive through the open places it has not
      // been to (an arena wakes what it holds only when entered: not when hurt), then look
      // again where it has not looked longest.
      goal = Goal::Explore;
      point = goal_point_;
      bool keep_roam = goal_ == Goal::Explore && engine::distance(here, goal_point_) > 2.0f;
      bool poke = health_share >= 0.5f && next_unvisited(level.grid(), from, c);
      if (!keep_roam && (poke || stalest(level.grid(), from, c)))
        point = level.grid().centre(c);
    }
  }
  bool changed = goal != goal_ || engine::distance(point, goal_point_) > 1.5f;
  // The clock runs while the goal stays in one place, whichever coin of a heap is nearest.
  if (goal != goal_ || changed) {
    goal_since_ = goal_best_at_ = now;
    goal_distance_ = goal_best_distance_ = engine::distance(here, point);
  }
  goal_ = goal;
  goal_point_ = point;
  goal_object_ = object;
  if (changed) next_route_ = 0;
}

Vec2 Autoplayer::steer(engine::Runtime& runtime, const NavGrid& grid, Vec2 here) {
  double now = runtime.time().time();
  if (now >= next_route_) {
    Cell start = grid.cell_of(here);
    if (grid.blocked(start)) grid.nearest_free(start, start, 2);
    route_ = grid.route(start, grid.cell_of(goal_point_));
    next_route_ = now + kRoutePeriod;
  }
  while (!route_.empty() && engine::distance(grid.centre(route_.front()), here) < 0.8f) route_.erase(route_.begin());
  if (route_.empty()) return unit(goal_point_ - here) * (engine::distance(goal_point_, here) > 0.5f ? 1.f : 0.f);
  std::size_t pick = 0;
  for (std::size_t k = 0; k < std::min<std::size_t>(route_.size(), 6); ++k)
    if (grid.clear_line(here, grid.centre(route_[k]))) pick = k;
  return unit(grid.centre(route_[pick]) - here);
}

void Autoplayer::keep_clear_of_hazards(const LevelView& level, Vec2 here, Vec2 half, double now, Vec2& move) {
  constexpr float kTankRadius = 0.5f, kMargin = 0.9f, kTankSpeed = 3.5f, kLookAhead = 1.2f;
  // How fast each saw on screen moves, from where it was seen last.
  std::erase_if(saw_tracks_, [&](const SawTrack& t) { return !t.object.get() || now - t.seen_at > 1.0; });
  for (const Hazard& h : level.hazards()) {
    if (!in_view(h.position, here, half + Vec2{h.radius, h.radius})) continue;
    if (h.kind == HazardKind::Saw) {
      auto it = std::find_if(saw_tracks_.begin(), saw_tracks_.end(), [&](const SawTrack& t) { return t.object == h.object; });
      if (it == saw_tracks_.end()) {
        saw_tracks_.push_back({h.object, h.position, {}, now});
        it = saw_tracks_.end() - 1;
      } else if (now - it->seen_at > 1e-3) {
        it->velocity = it->velocity * 0.5f + (h.position - it->position) / float(now - it->seen_at) * 0.5f;
        it->position = h.position;
        it->seen_at = now;
      }
      // Where it passes nearest to us in the next second, driving on as planned, or standing.
      float danger = h.radius + kTankRadius + kMargin;
      Vec2 rel = here - h.position;
      auto nearest = [&](Vec2 ours) {
        Vec2 w = ours - it->velocity;
        float t = w.sqr_length() > 1e-6f ? std::clamp(-engine::dot(rel, w) / w.sqr_length(), 0.f, kLookAhead) : 0.f;
        return (rel + w * t).length();
      };
      if (nearest(move * kTankSpeed) >= danger) continue;
      // It passes by: wait for it, though not for ever (one parked at the end of its track).
      if (now - saw_wait_since_ > 0.3) saw_wait_began_ = now;
      saw_wait_since_ = now;
      if (nearest({}) >= danger && now - saw_wait_began_ < 3.0) {
        move = {};
        continue;
      }
      // Coming this way: get off its line, to the side we are already on.
      Vec2 away = it->velocity.sqr_length() > 0.04f ? perpendicular(unit(it->velocity)) : unit(rel);
      if (engine::dot(away, rel) < 0) away = -away;
      const NavGrid& grid = level.grid();
      for (float turn : {0.f, 35.f, -35.f, 70.f, -70.f}) {
        Vec2 d = engine::rotate(away, turn);
        if (grid.clear_line(here, here + d * 1.5f)) {
          move = d;
          break;
        }
      }
    } else if (h.kind != HazardKind::Spinner) {
      // Too close to a bladed bar, or standing in a zone that calls tanks: out.
      Vec2 rel = here - h.position;
      if (rel.length() < h.radius + kTankRadius + kMargin) move = unit(rel);
    }
  }
}

Vec2 Autoplayer::retreat(const NavGrid& grid, Vec2 here) const {
  // The way that leaves the most room to the nearest of them, best of all behind a wall from
  // them (out of their sight), a little further rather than less.
  Vec2 best_way;
  float best = -std::numeric_limits<float>::max();
  for (int k = 0; k < 16; ++k) {
    Vec2 way = engine::rotate({1, 0}, 22.5f * float(k));
    for (float length : {2.0f, 4.0f}) {
      Vec2 p = here + way * length;
      if (!grid.clear_line(here, p)) break;
      float room = std::numeric_limits<float>::max();
      int hidden = 0;
      for (Vec2 t : threat_spots_) {
        room = std::min(room, engine::distance(p, t));
        if (!grid.clear_line(t, p)) ++hidden;
      }
      float score = room + 2.5f * float(hidden) + 0.3f * length;
      if (goal_ == Goal::Health) score += 2.0f * engine::dot(way, unit(goal_point_ - here));  // towards the kit
      if (score > best) {
        best = score;
        best_way = way;
      }
    }
  }
  return best_way;
}

void Autoplayer::update(engine::Runtime& runtime, LevelView& level) {
  engine::VirtualInput& input = runtime.input();
  PlayerStatsScript* stats = find_tank(runtime);
  if (!stats || level.grid().empty()) {
    release(input);
    return;
  }
  if (!seeded_) {
    // Its own draws: the game's random stream stays the same whatever it decides, so a
    // recording of its input plays back the same game.
    random_.set_seed(runtime.random().seed() * 7919u + uint64_t(player_));
    boss_.seed(random_.seed() + 2);  // clear of both players' seeds
    seeded_ = true;
  }
  engine::Object& tank = stats->object();
  Vec2 here = tank.position().xy();
  Vec2 half{12.8f, 7.2f};
  if (auto* controller = tank.get_component<TankControllerScript>())
    if (engine::Camera* cam = controller->m_camera.get()) {
      engine::CameraView v = cam->view();
      half = (v.world.max - v.world.min) * 0.5f;
    }
  float health_share = stats->m_max_health > 0 ? stats->m_health / stats->m_max_health : 1.f;
  double now = runtime.time().time();
  level.saw(here, half);
  look(level, here, half, now);

  // Fight from just inside the gun's reach (a shotgun must close in, a cannon need not).
  float reach = level.shot_reach() > 0 ? level.shot_reach() : 7.0f;
  // Short-lived shots (pellets) spread and fade: close in to two thirds of their flight.
  float fight_far = reach < 8.0f ? std::max(3.0f, reach * 0.65f) : std::min(kFightFar, reach - 0.8f);
  float fight_near = std::max(2.0f, fight_far - 1.5f);
  // A gun that out-ranges the tanks' sight fights from outside it.
  const bool outranges = reach >= kEnemySight + 2.5f;
  if (outranges) {
    fight_far = std::min(reach - 1.0f, kEnemySight + 2.0f);
    fight_near = kEnemySight + 0.6f;
    if (reach >= kLongSight + 4.0f) {  // out of reach of beams and rocket seekers too
      fight_far = kLongSight + 2.0f;
      fight_near = kLongSight + 0.5f;
    }
  }
  // Two players' turrets aim themselves, and only at what is close.
  if (Dravo::Constants::is_two_player) {
    fight_far = std::min(fight_far, kTwoPlayerAim - 0.5f);
    fight_near = std::min(fight_near, fight_far - 1.5f);
  }
  const float sight_range = std::max(kSightRange, fight_far + 0.5f);
  // The nearest enemy in sight is the one to fight; a generator, protector or producer in
  // sight goes first, a shielded building last of all (shots do nothing to it).
  fighting_ = false;
  float best = std::numeric_limits<float>::max();
  bool fight_static = false;
  for (const Target& t : level.targets()) {
    float d = engine::distance(here, t.position);
    engine::Object* o = t.object.get();
    if (t.immortal || d >= sight_range || !o || !in_view(t.position, here, half)) continue;
    float score = d - 4.f * float(t.priority);
    if (score >= best || !sees(runtime, tank, *o)) continue;
    best = score;
    fight_static = t.building;
    fighting_ = true;
    fight_target_ = t.object;
  }

  // Tanks close by, on screen: hurt and outnumbered, it falls back (still firing).
  int threats = 0;
  threat_spots_.clear();
  for (const Target& t : level.targets())
    if (!t.building && t.object.get() && engine::distance(here, t.position) < kSightRange && in_view(t.position, here, half)) {
      ++threats;
      threat_spots_.push_back(t.position);
    }
  // A short gun backing off only stops hitting: it gives ground only when hurt.
  bool fall_back = (threats >= 3 && (outranges || health_share < 0.7f)) || (threats >= 2 && health_share < 0.7f) ||
                   (threats >= 1 && health_share < 0.3f && heal_hope_);

  if (now >= next_think_) {
    choose_goal(runtime, level, here, health_share);
    next_think_ = now + kThinkPeriod;
  }

  Vec2 move;
  const NavGrid& grid = level.grid();
  // Backed into a corner there is no falling back: it fights on, or drives to its kit.
  Vec2 back = fall_back ? retreat(grid, here) : Vec2{};
  if (back.sqr_length() > 0) {
    move = back;
  } else if (goal_ == Goal::Fight && fight_target_.get()) {
    engine::Object* target = fight_target_.get();
    Vec2 to = target->position().xy() - here;
    float d = to.length();
    // A turret turns slowly: circling it one way keeps out of its aim; a tank is dodged both ways.
    if (now >= strafe_flip_ && !fight_static) {
      strafe_sign_ = random_.range(0.0f, 1.0f) < 0.5f ? -1.f : 1.f;
      strafe_flip_ = now + 1.2 + random_.range(0.0f, 1.0f);
    }
    Vec2 side = perpendicular(unit(to)) * strafe_sign_;
    if (!grid.clear_line(here, here + side * 1.5f)) {
      strafe_sign_ = -strafe_sign_;
      side = -side;
    }
    // The nearest tank in sight sets how close is too close, whichever one is the target.
    Vec2 close_to = to;
    float close = d;
    for (const Target& t : level.targets())
      if (!t.building && t.object.get() && in_view(t.position, here, half) && engine::distance(here, t.position) < close) {
        close = engine::distance(here, t.position);
        close_to = t.position - here;
      }
    // Off screen is out of the fight: keep the target well inside the view along this line.
    Vec2 dir = unit(to);
    float on_screen = std::min(std::fabs(dir.x) > 1e-3f ? half.x / std::fabs(dir.x) : 1e9f,
                               std::fabs(dir.y) > 1e-3f ? half.y / std::fabs(dir.y) : 1e9f) - 1.0f;
    float far = std::min(fight_far, on_screen), near = std::min(fight_near, far - 1.0f);
    if (close < near && grid.clear_line(here, here - unit(close_to) * 1.5f)) {
      move = unit(side * 0.5f - unit(close_to));
    } else if (d > far) {
      goal_point_ = target->position().xy();
      move = steer(runtime, grid, here);
    } else {
      move = side;
    }
  } else if (goal_ != Goal::None) {
    move = steer(runtime, grid, here);
  }

  // A boss in sight is fought by rules of its own.
  if (Vec2 m; boss_.steer(runtime, level, {here, half, health_share, fight_far, goal_ == Goal::Health, goal_point_}, m))
    move = m;

  keep_clear_of_hazards(level, here, half, now, move);

  // Stuck against something: back off at an angle, then carry on.
  if (now < unstick_until_) {
    move = unstick_dir_;
  } else if (move.sqr_length() > 0) {
    if (now - last_place_time_ > 1.0) {
      if (engine::distance(here, last_place_) < 0.3f) {
        // Out the most open way: clear of walls, and of the tanks hemming it in (not on the grid).
        Vec2 back = -tank.up();
        float jitter = random_.range(-30.0f, 30.0f), best = -std::numeric_limits<float>::max();
        for (int k = 0; k < 8; ++k) {
          Vec2 way = engine::rotate(back, jitter + 45.f * float(k));
          float room = 3.0f;
          for (const Target& t : level.targets())
            if (!t.building && t.object.get()) room = std::min(room, engine::distance(here + way * 1.2f, t.position));
          float score = (grid.clear_line(here, here + way * 1.2f) ? 10.f : 0.f) + room + (k == 0 ? 0.5f : 0.f);
          if (score > best) {
            best = score;
            unstick_dir_ = way;
          }
        }
        unstick_until_ = now + 0.6;
        next_route_ = 0;
      }
      last_place_ = here;
      last_place_time_ = now;
    }
  } else {
    last_place_ = here;
    last_place_time_ = now;
  }

  // Push fully only when the hull already faces the way; turn first otherwise.
  if (move.sqr_length() > 0) {
    float facing = engine::dot(unit(move), tank.up());
    // On a route, barely push while turning: a tank turning at speed circles round a point
    // close by. Dodging keeps its speed.
    bool dodging = fall_back || goal_ == Goal::Fight;
    if (!dodging) {
      if (facing < 0.3f) move = unit(move) * 0.08f;
      else if (facing < 0.7f) move = unit(move) * 0.4f;
    } else if (facing < 0.3f) {
      move = unit(move) * 0.3f;
    }
  }
  if (trace_period_ > 0 && now >= next_trace_) {
    next_trace_ = now + trace_period_;
    static const char* kGoal[] = {"none", "fight", "health", "pickup", "hunt", "explore"};
    std::string line = "autoplay " + std::to_string(player_) + " t=" + std::to_string(int(now)) + " at (" +
                       std::to_string(int(here.x)) + "," + std::to_string(int(here.y)) + ") goal " + kGoal[int(goal_)] +
                       " (" + std::to_string(int(goal_point_.x)) + "," + std::to_string(int(goal_point_.y)) +
                       ") route " + std::to_string(route_.size()) + " known " + std::to_string(memory_.size()) + " targets hp " + std::to_string(int(stats->m_health)) + " reach " + std::to_string(reach) + (fighting_ ? " FIRE" : "");
    for (const Target& t : level.targets())
      if (t.counts) line += " (" + std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)) + ")";
    engine::log(line);
  }
  input.set_axis(horizontal_, move.x, kSource);
  input.set_axis(vertical_, move.y, kSource);
  // Aim by the turret stick, leading a moving target by its speed seen over the last frames,
  // and fire once the turret points there.
  bool fire = false;
  Vec2 aim;
  if (engine::Object* t = fight_target_.get(); fighting_ && t) {
    Vec2 p = t->position().xy();
    double dt = now - aim_seen_at_;
    if (aim_object_ == t && dt > 0 && dt < 0.5) {
      Vec2 v = (p - aim_last_) / float(dt);
      aim_velocity_ = aim_velocity_ * 0.7f + v * 0.3f;
    } else {
      aim_velocity_ = {};
    }
    aim_object_ = t;
    aim_last_ = p;
    aim_seen_at_ = now;
    float d = engine::distance(here, p);
    float speed = level.shot_speed() > 0 ? level.shot_speed() : 10.0f;
    Vec2 lead = p + aim_velocity_ * (d / speed);
    aim = unit(lead - here);
    float facing = 1;
    if (engine::Object* turret = tank.find("turret")) facing = engine::dot(turret->up(), aim);
    fire = d < reach + 0.5f && facing > 0.97f;
  } else {
    aim_object_ = nullptr;
  }
  if (player_ == 2 || Dravo::Constants::is_two_player) fire = fighting_;  // two players aim automatically
  input.set_button(fire_, fire, kSource);
  if (player_ == 1) {  // the turret stick is shared; in a two-player game turrets aim themselves
    input.set_axis("HTurret", aim.x, kSource);
    input.set_axis("VTurret", aim.y, kSource);
  }
}

}  // namespace autoplay

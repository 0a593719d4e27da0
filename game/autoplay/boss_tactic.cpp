#include "game/autoplay/boss_tactic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/autoplay/level_view.h"
#include "game/autoplay/steering.h"
#include "game/bosses/boss_stats_script.h"
#include "game/bosses/boss_stats_script_2.h"
#include "game/bosses/gun_boos_2.h"
#include "game/bosses/laser_gun.h"
#include "game/core/type_damage.h"
#include "game/projectiles/bullet_script.h"
#include "game/projectiles/rocket_script.h"
#include "game/projectiles/rocket_script_v2.h"

namespace autoplay {
namespace {

using engine::Vec2;

constexpr float kBossSight = 13.0f;     // a boss this near, on screen, is fought this way
constexpr double kThreatScanPeriod = 0.1;
constexpr float kRamReach = 3.2f;      // nearer than this to a boss on tracks, its hull hits
constexpr float kRocketWatch = 6.0f;    // rockets nearer than this are dodged
constexpr float kMarkKeepOff = 3.0f;    // what a rocket coming down on a mark blasts
constexpr double kImpactMemory = 2.5;   // how long after a mark has gone its rocket may still come
constexpr float kBeamKeepOff = 2.2f;    // half a hull and some room either side of a beam
constexpr float kShelterSearch = 8.0f;  // cover further than this is not reached before the beams are
constexpr float kSweepHalf = 6.0f;      // how far either side of a hovering boss the sweep below it runs
constexpr float kShotWatch = 4.0f;      // shots nearer than this that would hit are stepped out of

}  // namespace

BossTactic::BossTactic() : trace_period_(trace_period_from_env()) {}

void BossTactic::trace(Vec2 here, float health_share, Vec2 move, double now) {
  if (trace_period_ <= 0 || now < next_trace_) return;
  next_trace_ = now + trace_period_;
  char line[200];
  std::snprintf(line, sizeof line, "boss fight t=%d at (%.1f,%.1f) health %d%% boss %d%% at %.1f move (%.2f,%.2f) rockets %zu marks %zu beams %zu%s",
                int(now), here.x, here.y, int(health_share * 100), int(boss_share_ * 100),
                boss_.get() ? engine::distance(boss_.get()->position().xy(), here) : 0.f, move.x, move.y, rockets_.size(), marks_.size(),
                beams_x_.size(), beams_charging_ ? " charging" : "");
  engine::log(line);
}

void BossTactic::scan(engine::Runtime& runtime, Vec2 here, Vec2 half) {
  rockets_.clear();
  marks_.clear();
  beams_x_.clear();
  beams_charging_ = false;
  engine::Scene& scene = runtime.scene();
  std::vector<RocketScript*> rockets;
  std::vector<RocketScriptV2*> rockets_v2;
  std::vector<RocketTargetBoss2*> marks;
  std::vector<LaserGunBoss_2*> lasers;
  std::vector<LaserGun*> tracking_lasers;
  std::vector<BulletScript*> shots;
  for (std::size_t i = 0; i < scene.root_count(); ++i) {
    engine::Object& root = *scene.root(i);
    root.get_components_in_children(rockets);
    root.get_components_in_children(rockets_v2);
    root.get_components_in_children(marks);
    root.get_components_in_children(lasers);
    root.get_components_in_children(tracking_lasers);
    root.get_components_in_children(shots);
  }
  auto rocket = [&](engine::Object& o, Dravo::TypeObjectDamage aimed_at) {
    Vec2 p = o.position().xy();
    if (!o.active_in_hierarchy() || !in_view(p, here, half) || !Dravo::has_bit(aimed_at, Dravo::TypeObjectDamage::PLAYER))
      return;
    Vec2 v = o.up();
    if (auto* rb = o.get_component<engine::Rigidbody>(); rb && rb->velocity().sqr_length() > 0.01f) v = rb->velocity();
    rockets_.push_back({p, v});
  };
  shots_.clear();
  for (BulletScript* b : shots) {
    Vec2 p = b->object().position().xy();
    if (!b->object().active_in_hierarchy() || engine::distance(p, here) > kShotWatch + 1.0f ||
        !Dravo::has_bit(b->TypeObject(), Dravo::TypeObjectDamage::PLAYER))
      continue;
    shots_.push_back({p, b->object().up() * b->Speed});
  }
  for (RocketScript* r : rockets) rocket(r->object(), r->TypeObject());
  for (RocketScriptV2* r : rockets_v2) rocket(r->object(), r->TypeObject());
  // A mark shows where a rocket will come down; the rocket comes after the mark has gone, so the
  // spot is kept in mind a while longer.
  double now = runtime.time().time();
  std::erase_if(impacts_, [&](const Impact& i) { return now > i.until; });
  for (RocketTargetBoss2* m : marks) {
    Vec2 p = m->object().position().xy();
    if (!m->object().active_in_hierarchy() || m->m_is_finish || !in_view(p, here, half)) continue;
    marks_.push_back(p);
    auto same = [&](const Impact& i) { return i.mark == m; };
    if (auto it = std::find_if(impacts_.begin(), impacts_.end(), same); it != impacts_.end()) *it = {m, p, now + kImpactMemory};
    else impacts_.push_back({m, p, now + kImpactMemory});
  }
  for (const Impact& i : impacts_)
    if (std::none_of(marks_.begin(), marks_.end(), [&](Vec2 p) { return engine::distance(p, i.position) < 0.05f; }))
      marks_.push_back(i.position);
  beam_burning_ = false;
  for (LaserGun* l : tracking_lasers)
    if (l->object().active_in_hierarchy() && l->burning() && in_view(l->object().position().xy(), here, half)) {
      beam_burning_ = true;
      beam_end_ = l->beam_end();
    }
  for (LaserGunBoss_2* l : lasers) {
    if (!l->object().active_in_hierarchy() || !in_view(l->object().position().xy(), here, half)) continue;
    if (auto* charge = l->m_laser_particle_manager.get(); charge && charge->m_is_activate) beams_charging_ = true;
    if (!l->burning) continue;
    for (const auto* line : {l->m_line_render_1.get(), l->m_line_render_2.get()})
      if (line) beams_x_.push_back(line->object().position().x);
  }
}

// Circles the centre one way at the given radius, turning back only when a wall stands in the way.
Vec2 BossTactic::orbit(const NavGrid& grid, Vec2 here, Vec2 centre, float radius, double now) {
  Vec2 to = centre - here;
  float d = to.length();
  Vec2 u = to.normalized();
  // A boss driving at us is the heaviest blow of all (its ram): give way outwards.
  float closing = -engine::dot(boss_velocity_, u);
  if (closing > 0.8f && d < radius + 2.0f) radius = d + 3.0f;
  auto heading = [&](float sign) {
    float radial = std::clamp((d - radius) / 1.5f, -1.0f, 1.0f);
    return (perpendicular(u) * sign + u * radial).normalized();
  };
  // Its beam sweeps round after us: go round the way away from it, and never turn back into it.
  if (beam_burning_) {
    Vec2 p = -u, b = beam_end_ - centre;
    orbit_sign_ = b.x * p.y - b.y * p.x > 0 ? -1.f : 1.f;  // -1 runs counter-clockwise
    orbit_flip_at_ = now;
  }
  // A wall ahead: cut inside it, still going round the same way (turning back walks into the
  // turret that trails behind), but never into the boss's reach: with the boss against the wall
  // that is a corner, and in a corner it turns back.
  Vec2 move = heading(orbit_sign_);
  for (float turn : {0.f, 25.f, 50.f, 75.f}) {
    Vec2 m = engine::rotate(move, -turn * orbit_sign_);  // towards the centre
    Vec2 ahead = here + m * 1.8f;
    if (grid.clear_line(here, ahead) && (engine::distance(ahead, centre) > kRamReach || engine::distance(ahead, centre) > d))
      return m;
  }
  if (now - orbit_flip_at_ > 1.5) {
    orbit_sign_ = -orbit_sign_;
    orbit_flip_at_ = now;
    move = heading(orbit_sign_);
  }
  return move;
}

// A hovering boss fires its beams straight down and aims slow rounds at where a tank is: sweep
// from side to side below it at the gun's reach, never still, out of the beams' columns while
// they burn (or are about to), and under cover when they sweep this way.
Vec2 BossTactic::hover_fight(const NavGrid& grid, const Situation& s, double now) {
  Vec2 boss = boss_.get()->position().xy();
  float lo = boss.x - kSweepHalf, hi = boss.x + kSweepHalf;  // the span swept below it
  if (!beams_x_.empty() || beams_charging_) {
    // The columns the beams burn in, now or in a moment: a gun either side of the boss.
    float beam_lo = boss.x - 1.0f - kBeamKeepOff, beam_hi = boss.x + 1.0f + kBeamKeepOff;
    for (float x : beams_x_) {
      beam_lo = std::min(beam_lo, x - kBeamKeepOff);
      beam_hi = std::max(beam_hi, x + kBeamKeepOff);
    }
    if (s.here.x >= boss.x) {
      lo = beam_hi;
      hi = std::max(hi, beam_hi + 3.0f);
    } else {
      hi = beam_lo;
      lo = std::min(lo, beam_lo - 3.0f);
    }
    // Beams sweeping this way: get under a piece of cover, where they stop.
    bool sweeping_here = !beams_x_.empty() && std::fabs(boss_velocity_.x) > 0.5f &&
                         (boss_velocity_.x > 0) == (s.here.x > boss.x);
    Vec2 shelter;
    if (sweeping_here && find_shelter(grid, s.here, boss, shelter)) {
      Vec2 to = shelter - s.here;
      return to.length() < 0.25f ? Vec2{} : to.normalized() * std::min(1.0f, to.length() / 0.6f);
    }
  }
  if (s.here.x <= lo) sweep_sign_ = 1;
  else if (s.here.x >= hi) sweep_sign_ = -1;
  else if (now >= sweep_flip_at_) {
    // Now and then turn back early, so the sweep has no beat to aim by.
    if (dice_.range(0.0f, 1.0f) < 0.35f) sweep_sign_ = -sweep_sign_;
    sweep_flip_at_ = now + dice_.range(1.0f, 2.0f);
  }
  float want_y = boss.y - std::min(s.fight_distance, s.view_half.y - 1.5f);  // it stays on screen
  Vec2 move = Vec2{sweep_sign_, std::clamp((want_y - s.here.y) / 1.5f, -1.0f, 1.0f)}.normalized();
  if (!grid.clear_line(s.here, s.here + move * 1.5f)) {
    Vec2 across{sweep_sign_, 0};
    if (grid.clear_line(s.here, s.here + across * 1.5f)) move = across;
    else {
      sweep_sign_ = -sweep_sign_;
      move = Vec2{sweep_sign_, move.y}.normalized();
    }
  }
  return move;
}

// The nearest spot right under a piece of cover two cells wide (a beam straight down stops on
// it) that the tank can drive to in a line, below the boss.
bool BossTactic::find_shelter(const NavGrid& grid, Vec2 here, Vec2 boss, Vec2& out) const {
  Cell at = grid.cell_of(here);
  float best = kShelterSearch;
  int r = int(kShelterSearch) + 1;
  for (int y = at.y - r; y <= at.y + r; ++y)
    for (int x = at.x - r; x <= at.x + r; ++x) {
      Cell a{x, y}, b{x + 1, y};
      if (!grid.blocked(a) || !grid.blocked(b) || !grid.inside(a) || !grid.inside(b)) continue;
      Cell under_a{x, y - 1}, under_b{x + 1, y - 1};
      if (grid.blocked(under_a) || grid.blocked(under_b)) continue;
      Vec2 spot = (grid.centre(under_a) + grid.centre(under_b)) * 0.5f - Vec2{0, 0.1f};
      if (spot.y >= boss.y - 1.0f) continue;
      float d = engine::distance(spot, here);
      if (d < best && grid.clear_line(here, spot)) {
        best = d;
        out = spot;
      }
    }
  return best < kShelterSearch;
}

bool BossTactic::steer(engine::Runtime& runtime, const LevelView& level, const Situation& s, Vec2& move) {
  double now = runtime.time().time();
  // The boss to fight: one on screen and near.
  engine::Object* boss = nullptr;
  for (const Target& t : level.targets()) {
    engine::Object* o = t.object.get();
    if (!o || !in_view(t.position, s.here, s.view_half) || engine::distance(t.position, s.here) > kBossSight) continue;
    EnemyStatsScript* stats = o->get_component<BossStatsScript>();
    bool hovers = false;
    if (!stats) {
      stats = o->get_component<BossStatsScript2>();
      hovers = stats != nullptr;
    }
    if (!stats) continue;
    boss = o;
    hovering_ = hovers;
    boss_share_ = stats->m_max_health > 0 ? stats->m_health / stats->m_max_health : 1.f;
    break;
  }
  if (!boss) {
    boss_.reset();
    return false;
  }
  // How it moves, from watching it.
  Vec2 at = boss->position().xy();
  if (boss_.get() == boss && now > boss_seen_at_ && now - boss_seen_at_ < 0.5)
    boss_velocity_ = boss_velocity_ * 0.7f + (at - boss_last_) / float(now - boss_seen_at_) * 0.3f;
  else if (boss_.get() != boss)
    boss_velocity_ = {};
  boss_last_ = at;
  boss_seen_at_ = now;
  boss_ = boss->handle();
  if (now >= next_scan_) {
    scan(runtime, s.here, s.view_half);
    next_scan_ = now + kThreatScanPeriod;
  }
  // Driving to a kit is the ordinary player's business, unless the kit lies out of reach (behind
  // the arena's gate): then the fight goes on.
  // Nor while the drive to it is stuck (against cover, say): a tank standing still under fire
  // is the easiest target there is.
  if (now - progress_at_ >= 1.0) {
    bool stuck = engine::distance(s.here, progress_from_) < 0.5f;
    if (stuck && s.fetching_kit) fight_on_until_ = now + 2.0;
    progress_from_ = s.here;
    progress_at_ = now;
  }
  if (s.fetching_kit && now >= fight_on_until_) {
    if (now >= kit_checked_at_ + 0.5 || engine::distance(s.kit, kit_checked_) > 0.5f) {
      Cell goal = level.grid().cell_of(s.kit);
      std::vector<Cell> route = level.grid().route(level.grid().cell_of(s.here), goal);
      kit_reachable_ = !route.empty() && std::abs(route.back().x - goal.x) <= 1 && std::abs(route.back().y - goal.y) <= 1;
      kit_checked_ = s.kit;
      kit_checked_at_ = now;
    }
    if (kit_reachable_) return false;
  }
  const NavGrid& grid = level.grid();
  move = hovering_ ? hover_fight(grid, s, now) : orbit(grid, s.here, at, s.fight_distance, now);

  // A rocket closing in: swerve across its line, to the side it would pass on anyway.
  for (const Threat& r : rockets_) {
    Vec2 to_me = s.here - r.position;
    float d = to_me.length();
    if (d > kRocketWatch || engine::dot(r.velocity.normalized(), to_me.normalized()) < 0.5f) continue;
    Vec2 across = perpendicular(r.velocity.normalized());
    if (engine::dot(across, to_me) < 0) across = -across;
    if (!grid.clear_line(s.here, s.here + across * 1.5f)) across = -across;
    move = (across * 2.0f + move).normalized();
    break;
  }
  // A shot that would hit: step out of its line, keeping the way it was going if that does it.
  // (The rolling boss's rounds are pinpricks: circling on does more good than stepping aside.)
  for (const Threat& b : shots_) {
    if (!hovering_) break;
    Vec2 rel = s.here - b.position;
    float speed = b.velocity.length();
    if (speed < 0.1f) continue;
    Vec2 dir = b.velocity / speed;
    float ahead = engine::dot(rel, dir);
    float miss = engine::dot(rel, perpendicular(dir));
    if (ahead < 0 || ahead > kShotWatch || std::fabs(miss) > 0.8f) continue;
    Vec2 step = perpendicular(dir) * (miss >= 0 ? 1.f : -1.f);
    if (engine::dot(step, move) < 0 && grid.clear_line(s.here, s.here - step * 1.5f)) step = -step;
    move = (step * 2.0f + move).normalized();
    break;
  }
  // A mark on the ground: a rocket comes down there. Leave the spot.
  for (Vec2 m : marks_) {
    Vec2 away = s.here - m;
    if (away.length() > kMarkKeepOff) continue;
    if (away.sqr_length() < 1e-4f) away = perpendicular(move);
    move = (away.normalized() * 2.0f + move).normalized();
  }
  trace(s.here, s.health_share, move, now);
  return true;
}

}  // namespace autoplay

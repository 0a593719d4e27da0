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
#include "game/bosses/boss_stats_script.h"
#include "game/bosses/boss_stats_script_2.h"
#include "game/bosses/gun_boos_2.h"
#include "game/core/type_damage.h"
#include "game/projectiles/rocket_script.h"

namespace autoplay {
namespace {

using engine::Vec2;

constexpr float kBossSight = 13.0f;     // a boss this near, on screen, is fought this way
constexpr double kThreatScanPeriod = 0.1;
constexpr float kRocketWatch = 6.0f;    // rockets nearer than this are dodged
constexpr float kMarkKeepOff = 3.0f;    // what a rocket coming down on a mark blasts
constexpr float kBeamKeepOff = 2.2f;    // half a hull and some room either side of a beam
constexpr float kBelowHover = 8.0f;     // under a hovering boss: within the gun's reach, far from its guns

Vec2 direction_of(Vec2 v) {
  float l = v.length();
  return l > 1e-5f ? v / l : Vec2{};
}
Vec2 left_of(Vec2 v) { return {-v.y, v.x}; }
bool on_screen(Vec2 p, Vec2 centre, Vec2 half) {
  return std::fabs(p.x - centre.x) <= half.x && std::fabs(p.y - centre.y) <= half.y;
}

}  // namespace

BossTactic::BossTactic() {
  if (const char* t = std::getenv("TREADFIRE_AUTOPLAY_TRACE")) trace_period_ = std::max(0.5, std::atof(t));
}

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
  std::vector<RocketTargetBoss2*> marks;
  std::vector<LaserGunBoss_2*> lasers;
  for (std::size_t i = 0; i < scene.root_count(); ++i) {
    engine::Object& root = *scene.root(i);
    root.get_components_in_children(rockets);
    root.get_components_in_children(marks);
    root.get_components_in_children(lasers);
  }
  for (RocketScript* r : rockets) {
    Vec2 p = r->object().position().xy();
    if (!r->object().active_in_hierarchy() || !on_screen(p, here, half) ||
        !Dravo::has_bit(r->TypeObject(), Dravo::TypeObjectDamage::PLAYER))
      continue;
    Vec2 v = r->object().up();
    if (auto* rb = r->object().get_component<engine::Rigidbody>(); rb && rb->velocity().sqr_length() > 0.01f)
      v = rb->velocity();
    rockets_.push_back({p, v});
  }
  for (RocketTargetBoss2* m : marks) {
    Vec2 p = m->object().position().xy();
    if (m->object().active_in_hierarchy() && !m->m_is_finish && on_screen(p, here, half)) marks_.push_back(p);
  }
  for (LaserGunBoss_2* l : lasers) {
    if (!l->object().active_in_hierarchy() || !on_screen(l->object().position().xy(), here, half)) continue;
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
  Vec2 u = direction_of(to);
  // A boss driving at us is the heaviest blow of all (its ram): give way outwards.
  float closing = -engine::dot(boss_velocity_, u);
  if (closing > 0.8f && d < radius + 2.0f) radius = d + 3.0f;
  auto heading = [&](float sign) {
    float radial = std::clamp((d - radius) / 1.5f, -1.0f, 1.0f);
    return direction_of(left_of(u) * sign + u * radial);
  };
  // A wall ahead: cut inside it, still going round the same way (turning back walks into the
  // turret that trails behind); turn back only in a corner.
  Vec2 move = heading(orbit_sign_);
  for (float turn : {0.f, 25.f, 50.f, 75.f}) {
    Vec2 m = engine::rotate(move, -turn * orbit_sign_);  // towards the centre
    if (grid.clear_line(here, here + m * 1.8f)) return m;
  }
  if (now - orbit_flip_at_ > 1.5) {
    orbit_sign_ = -orbit_sign_;
    orbit_flip_at_ = now;
    move = heading(orbit_sign_);
  }
  return move;
}

// A hovering boss fires its beams straight down and its guns at whoever is near: hold a lane
// below it at the gun's reach, out of the beams' columns and off the marks.
Vec2 BossTactic::hover_fight(engine::Runtime& runtime, const NavGrid& grid, const Situation& s, double now) {
  Vec2 boss = boss_.get()->position().xy();
  bool beams = !beams_x_.empty() || beams_charging_;
  if (now >= lane_until_) {
    // Off to one side of it, changing sides now and then, so aimed bursts miss.
    float side = s.here.x >= boss.x ? 1.f : -1.f;
    if (runtime.random().range(0.0f, 1.0f) < 0.3f) side = -side;
    lane_x_ = boss.x + side * runtime.random().range(3.0f, 5.0f);
    lane_until_ = now + runtime.random().range(2.0f, 4.0f);
  }
  float want_x = lane_x_;
  if (beams) {
    // The columns the beams burn in, now or in a moment: the boss's own column and a gun either side.
    float lo = boss.x - 1.0f - kBeamKeepOff, hi = boss.x + 1.0f + kBeamKeepOff;
    for (float x : beams_x_) {
      lo = std::min(lo, x - kBeamKeepOff);
      hi = std::max(hi, x + kBeamKeepOff);
    }
    if (s.here.x > lo && s.here.x < hi) want_x = s.here.x >= boss.x ? hi + 0.5f : lo - 0.5f;
    else want_x = s.here.x >= boss.x ? std::max(s.here.x, hi + 0.5f) : std::min(s.here.x, lo - 0.5f);
  }
  Vec2 want{want_x, boss.y - std::min(kBelowHover, s.fight_distance + 3.0f)};
  Vec2 move = direction_of(want - s.here) * std::min(1.0f, engine::distance(want, s.here) / 1.0f);
  if (!grid.clear_line(s.here, s.here + direction_of(move) * 1.5f)) {
    // Slide along whatever is in the way.
    Vec2 along{move.x, 0};
    move = grid.clear_line(s.here, s.here + direction_of(along) * 1.5f) ? direction_of(along) : Vec2{0, move.y};
  }
  return move;
}

bool BossTactic::steer(engine::Runtime& runtime, const LevelView& level, const Situation& s, Vec2& move) {
  double now = runtime.time().time();
  // The boss to fight: one on screen and near.
  engine::Object* boss = nullptr;
  for (const Target& t : level.targets()) {
    engine::Object* o = t.object.get();
    if (!o || !on_screen(t.position, s.here, s.view_half) || engine::distance(t.position, s.here) > kBossSight) continue;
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
  if (s.fetching_kit) return false;
  const NavGrid& grid = level.grid();
  Vec2 centre = boss->position().xy();
  move = hovering_ ? hover_fight(runtime, grid, s, now) : orbit(grid, s.here, centre, s.fight_distance, now);

  // A rocket closing in: swerve across its line, to the side it would pass on anyway.
  for (const Threat& r : rockets_) {
    Vec2 to_me = s.here - r.position;
    float d = to_me.length();
    if (d > kRocketWatch || engine::dot(direction_of(r.velocity), direction_of(to_me)) < 0.5f) continue;
    Vec2 across = left_of(direction_of(r.velocity));
    if (engine::dot(across, to_me) < 0) across = -across;
    if (!grid.clear_line(s.here, s.here + across * 1.5f)) across = -across;
    move = direction_of(across * 2.0f + move);
    break;
  }
  // A mark on the ground: a rocket comes down there. Leave the spot.
  for (Vec2 m : marks_) {
    Vec2 away = s.here - m;
    if (away.length() > kMarkKeepOff) continue;
    if (away.sqr_length() < 1e-4f) away = left_of(move);
    move = direction_of(direction_of(away) * 2.0f + move);
  }
  trace(s.here, s.health_share, move, now);
  return true;
}

}  // namespace autoplay

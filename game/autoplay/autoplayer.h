#pragma once
// One automated player: drives its tank through the virtual input a person uses (the movement
// stick, the turret stick, fire), from what its screen shows. It remembers enemies it has seen,
// explores the map for the ones it has not, fights what it meets while moving, and fetches
// health when hurt.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/weak.h"
#include "game/autoplay/boss_tactic.h"
#include "game/autoplay/level_view.h"

namespace engine {
class Object;
class Runtime;
class VirtualInput;
}  // namespace engine
class PlayerStatsScript;

namespace autoplay {

class Autoplayer {
 public:
  explicit Autoplayer(int player);  // 1 or 2

  void update(engine::Runtime& runtime, LevelView& level);
  // Lets go of every stick and button.
  void release(engine::VirtualInput& input);

 private:
  struct Memory {
    engine::Weak<engine::Object> object;
    engine::Vec2 position;
    bool building = false, counts = false, immortal = false;
    int priority = 0;
  };
  enum class Goal { None, Fight, Health, Pickup, Hunt, Explore };

  PlayerStatsScript* find_tank(engine::Runtime& runtime);
  void look(const LevelView& level, engine::Vec2 here, const engine::Vec2& view_half, double now);
  void choose_goal(engine::Runtime& runtime, const LevelView& level, engine::Vec2 here, float health_share);
  bool next_unseen(const NavGrid& grid, Cell from, Cell& out) const;
  // The nearest reachable cell in open space (nothing blocked beside it) it has not driven to.
  bool next_unvisited(const NavGrid& grid, Cell from, Cell& out) const;
  // The reachable cell longest off screen: where an enemy still about is likeliest.
  bool stalest(const NavGrid& grid, Cell from, Cell& out) const;
  engine::Vec2 steer(engine::Runtime& runtime, const NavGrid& grid, engine::Vec2 here);
  bool sees(engine::Runtime& runtime, engine::Object& tank, engine::Object& target) const;
  // Which way to fall back from the tanks in threat_spots_.
  engine::Vec2 retreat(const NavGrid& grid, engine::Vec2 here) const;
  // Saws on screen: wait for one to pass, or get off its line; out of bladed bars and zones.
  void keep_clear_of_hazards(const LevelView& level, engine::Vec2 here, engine::Vec2 half, double now, engine::Vec2& move);

  int player_;
  engine::Random random_;
  bool seeded_ = false;
  double next_trace_ = 0;
  double trace_period_;  // TREADFIRE_AUTOPLAY_TRACE: a line that often on the log; 0, none
  engine::Weak<PlayerStatsScript> tank_;
  double next_tank_search_ = 0;
  std::string horizontal_, vertical_, fire_;
  std::vector<Memory> memory_;
  std::vector<uint8_t> seen_;  // cells that have been on screen
  std::vector<float> seen_at_;  // when each was last on screen
  std::vector<uint8_t> visited_;  // cells it has driven over or beside
  std::vector<uint8_t> reachable_;  // cells it can drive to from where it is
  int seen_width_ = 0, seen_height_ = 0;
  Goal goal_ = Goal::None;
  engine::Vec2 goal_point_;
  engine::Weak<engine::Object> goal_object_;
  double goal_since_ = 0;  // when the current goal was chosen
  float goal_distance_ = 0;  // how far it was then
  float goal_best_distance_ = 0;  // the nearest it has come since, and when
  double goal_best_at_ = 0;
  // Goals given up for a while (a pickup it cannot reach or take, an enemy it cannot get to).
  struct Ignored {
    engine::Weak<engine::Object> object;
    double until;
  };
  std::vector<Ignored> ignored_;
  bool ignored(const engine::Weak<engine::Object>& o, double now) const;
  std::vector<Cell> route_;
  double next_route_ = 0, next_think_ = 0;
  // Getting unstuck.
  engine::Vec2 last_place_;
  double last_place_time_ = 0, unstick_until_ = 0;
  engine::Vec2 unstick_dir_;
  // Moving under fire.
  double strafe_flip_ = 0;
  float strafe_sign_ = 1;
  bool fighting_ = false;
  std::vector<engine::Vec2> threat_spots_;  // tanks close by on screen
  bool heal_hope_ = true;  // a kit is known, or there are places left to look for one
  engine::Weak<engine::Object> fight_target_;
  struct SawTrack {
    engine::Weak<engine::Object> object;
    engine::Vec2 position, velocity;
    double seen_at = 0;
  };
  std::vector<SawTrack> saw_tracks_;
  double saw_wait_began_ = 0, saw_wait_since_ = -1;  // waiting for a saw to pass: since, and last frame of it
  // Leading the aim.
  const engine::Object* aim_object_ = nullptr;
  engine::Vec2 aim_last_, aim_velocity_;
  double aim_seen_at_ = 0;
  BossTactic boss_;
};

}  // namespace autoplay

#pragma once
// How the automated player fights a boss it can see: the way a person learns to. Keep just
// inside the gun's reach and circle the boss one way, so its slow turret (and the laser it
// carries) trails behind; swerve off the line of a rocket closing in; step out of the marked
// spot a rocket is coming down on; keep out of the straight-down beams of a hovering boss and
// fight it from below. Kits and adds stay the ordinary player's business.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/weak.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace autoplay {

class LevelView;
class NavGrid;

class BossTactic {
 public:
  BossTactic();
  struct Situation {
    engine::Vec2 here, view_half;
    float health_share = 1;
    float fight_distance = 5;  // where the gun does its work
    bool fetching_kit = false;  // the ordinary player is driving to a kit: let it, if it can get there
    engine::Vec2 kit;
  };

  // Its dice are its own: what it decides shifts neither the game's random stream nor the
  // player's other choices.
  void seed(uint64_t seed) { dice_.set_seed(seed); }
  // Called every frame. True while a boss is in sight and close enough to fight: `move` is
  // then the way to drive this frame.
  bool steer(engine::Runtime& runtime, const LevelView& level, const Situation& s, engine::Vec2& move);

 private:
  struct Threat {
    engine::Vec2 position, velocity;
  };
  void scan(engine::Runtime& runtime, engine::Vec2 here, engine::Vec2 half);
  engine::Vec2 orbit(const NavGrid& grid, engine::Vec2 here, engine::Vec2 centre, float radius, double now);
  bool find_shelter(const NavGrid& grid, engine::Vec2 here, engine::Vec2 boss, engine::Vec2& out) const;
  engine::Vec2 hover_fight(const NavGrid& grid, const Situation& s, double now);

  void trace(engine::Vec2 here, float health_share, engine::Vec2 move, double now);

  engine::Random dice_;
  double trace_period_ = 0, next_trace_ = 0;  // TREADFIRE_AUTOPLAY_TRACE: a line that often
  engine::Weak<engine::Object> boss_;
  bool hovering_ = false;  // the boss flies and fires down the screen
  float boss_share_ = 1;
  engine::Vec2 boss_last_, boss_velocity_;
  double boss_seen_at_ = 0;
  double next_scan_ = 0;
  std::vector<Threat> rockets_;       // rockets in flight on screen, aimed at players
  std::vector<Threat> shots_;         // enemy rounds close by
  std::vector<engine::Vec2> marks_;  // ground marks where a rocket will come down, or has yet to
  struct Impact {
    const void* mark;  // which mark it was
    engine::Vec2 position;
    double until;
  };
  std::vector<Impact> impacts_;
  std::vector<float> beams_x_;        // straight-down beams now burning (their x)
  bool beams_charging_ = false;       // the hovering boss gathers light for its beams
  bool beam_burning_ = false;         // the rolling boss's beam, which follows its target, burns
  engine::Vec2 beam_end_;             // where it ends
  float orbit_sign_ = 1;
  double orbit_flip_at_ = -1e9;
  engine::Vec2 kit_checked_;
  double kit_checked_at_ = -1e9;
  bool kit_reachable_ = true;
  engine::Vec2 progress_from_;  // where it was a second ago
  double progress_at_ = -1e9, fight_on_until_ = 0;
  float sweep_sign_ = 1;  // which way the sweep below a hovering boss runs
  double sweep_flip_at_ = 0;
};

}  // namespace autoplay

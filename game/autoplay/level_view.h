#pragma once
// What the automated player knows of the level: the map's collision grid (walls, water and
// standing obstacles) and the things on it that a screen can show: enemies, buildings,
// pickups and mines. Every object is reported with its position; the player decides what is
// on its own screen.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/autoplay/nav_grid.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace autoplay {

enum class Mission { KillAll, Buildings, KillAndBuildings, Boss, Unknown };
Mission mission_of(const std::string& value);

enum class PickupKind { Health, Shield, Coin, Effect };
// The kind of pickup an object is; none for what is not one, or one already taken.
std::optional<PickupKind> pickup_kind(const engine::Object& object);
const char* pickup_kind_name(PickupKind kind);  // "health", "shield", "coin", "effect"

struct Target {
  engine::Weak<engine::Object> object;
  engine::Vec2 position;
  bool building = false;  // stands still (a building or a turret)
  bool counts = false;    // one the mission counts
  // Which to shoot first, by its look: generators (they open gates), protectors (they shield
  // others), then producers (they keep bringing tanks).
  int priority = 0;
  bool immortal = false;  // wears a protector's shield mark: shots do nothing
};

struct Pickup {
  engine::Weak<engine::Object> object;
  engine::Vec2 position;
  PickupKind kind = PickupKind::Coin;
};

// Things on the map that hurt or shove a tank that drives into them.
enum class HazardKind { Saw, BladeSpinner, Spinner, LingerZone };
struct Hazard {
  engine::Weak<engine::Object> object;
  engine::Vec2 position;
  float radius = 0;  // how far from its centre it reaches (a turning bar: half its length)
  HazardKind kind = HazardKind::Saw;
};

class LevelView {
 public:
  // Called every frame; rebuilds what changed when its time comes.
  void refresh(engine::Runtime& runtime);

  const NavGrid& grid() const { return grid_; }
  Mission mission() const { return mission_; }
  const std::vector<Target>& targets() const { return targets_; }
  const std::vector<Pickup>& pickups() const { return pickups_; }
  // Mines a player has had on screen; only these are kept off the routes.
  const std::vector<engine::Vec2>& mines() const { return known_mines_; }
  // Hazards on the map this frame, seen or not: a player keeps to those on its screen, and
  // the standing ones it has once seen are kept off the routes like mines.
  const std::vector<Hazard>& hazards() const { return hazards_; }
  // A player's screen shows this box: the mines and standing hazards in it become known.
  void saw(engine::Vec2 centre, engine::Vec2 half);
  // How far the players' shots fly (speed x life of the last ones seen in flight); 0 before
  // the first shot. A player learns the reach of a gun by watching it.
  float shot_reach() const { return shot_reach_; }
  float shot_speed() const { return shot_speed_; }

 private:
  void rebuild_grid(engine::Runtime& runtime);
  void scan_objects(engine::Runtime& runtime);

  engine::Weak<engine::Object> map_;  // the level's tile map; gone when the scene changes
  double next_grid_ = 0, next_scan_ = 0;
  NavGrid grid_;
  Mission mission_ = Mission::Unknown;
  std::vector<Target> targets_;
  std::vector<Pickup> pickups_;
  std::vector<engine::Vec2> mines_, known_mines_;
  std::vector<Hazard> hazards_, known_hazards_;  // the known ones: standing hazards only
  std::vector<uint8_t> saw_track_;  // cells a saw has been seen on, one per grid cell
  float shot_reach_ = 0, shot_speed_ = 0;
};

}  // namespace autoplay

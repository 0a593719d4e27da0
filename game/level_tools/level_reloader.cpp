/*
 * Polls the files behind the running level and reloads the scene when one changes. The first look
 * at a new scene only records its map and templates; later looks compare against that. An accepted
 * change saves the players' positions, clears the asset cache and asks for the load, after which
 * update() tries for some frames to put the players back. A refused change leaves the level
 * running and shows the messages.
 */
#include "game/level_tools/level_reloader.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/level/level_checker.h"
#include "game/level/level_scene.h"
#include "game/level/tiled_map_states.h"
#include "game/tank/player_stats_script.h"

namespace {

constexpr double kLookPeriod = 0.25;  // seconds of real time
constexpr int kRestoreFrames = 30;    // the players may be made a few frames after the load
constexpr const char* kMessagesTemplate = "Prefabs/UI/WatchMessages";
constexpr const char* kMessagesObject = "WatchMessages";

std::vector<engine::Object*> player_tanks(engine::Runtime& runtime) {
  std::vector<engine::Object*> tanks;
  // Walks the roots in scene order. Positions are matched to the new tanks by index, so this order
  // has to be the same before and after a reload.
  for (std::size_t i = 0; i < runtime.scene().root_count(); ++i) {
    std::vector<PlayerStatsScript*> found;
    runtime.scene().root(i)->get_components_in_children(found);
    for (PlayerStatsScript* s : found) tanks.push_back(&s->object());
  }
  return tanks;
}

// A spot still fits when it is inside the map and nothing standing blocks it.
bool fits(engine::Runtime& runtime, engine::Vec2 p) {
  engine::Object* map = runtime.scene().find("TileMap");
  if (auto* states = map ? map->get_component<TiledMapStates>() : nullptr) {
    // The map extends right and down from its top left corner: at (0, 0) with width 40 and height
    // 20, x may be 0 to 40 and y -20 to 0. Without a "TileMap" this test is skipped.
    engine::Vec2 top_left = states->PositionMap().xy();
    if (p.x < top_left.x || p.x > top_left.x + states->WidthMap() || p.y > top_left.y ||
        p.y < top_left.y - states->HeightMap())
      return false;
  }
  std::vector<engine::Collider*> found;
  engine::physics(runtime).overlap_circle(p, 0.45f, ~0u, found, engine::QueryTriggers::Ignore);
  for (engine::Collider* c : found) {
    engine::Rigidbody* rb = c->attached_rigidbody();
    // A collider with no body or a static one blocks the spot. Bodies that can move do not, so the
    // tanks themselves are no obstacle.
    if (!rb || rb->body_type() == engine::BodyType::Static) return false;
  }
  return true;
}

}  // namespace

void LevelReloader::update(engine::Runtime& runtime) {
  // Runs every frame, ahead of the quarter-second limit on looking at the files.
  if (restore_frames_ > 0) restore_players(runtime);
  double now = runtime.time().real_us() / 1e6;
  if (now < next_look_) return;
  next_look_ = now + kLookPeriod;
  poll(runtime);
}

void LevelReloader::start_watching(engine::Runtime& runtime) {
  scene_ = runtime.scene().name();
  std::optional<std::string> map = level_map_file(runtime, scene_);
  map_file_ = map ? *map : "";
  std::vector<std::string> files;
  if (map) {
    files.push_back(*map);
    // Several template paths may lead to the same file; the set keeps it from being watched twice.
    std::set<std::string> seen;
    for (const std::string& path : runtime.assets().loaded_template_paths())
      if (auto file = runtime.assets().find_file(path, {".json"}); file && seen.insert(*file).second)
        files.push_back(*file);
  }
  watch_.set_files(std::move(files));
}

bool LevelReloader::poll(engine::Runtime& runtime) {
  if (runtime.scene_load_pending()) return false;
  engine::Object* map = runtime.scene().find("TileMap");
  // The name alone is not enough: a reload keeps the name but makes a new map object. Watching
  // then starts afresh, with the templates loaded by now.
  if (runtime.scene().name() != scene_ || !map || map_.get() != map) {
    map_ = map ? map->handle() : engine::Weak<engine::Object>{};
    start_watching(runtime);
    return false;
  }
  // A scene without a map file is not watched. changed() also updates its stamps, so a refused
  // change is not checked again until the next save.
  if (map_file_.empty() || watch_.changed().empty()) return false;

  messages_.clear();
  for (const auto& d : check_level_file(map_file_))
    if (d.severity == engine::tiled::Severity::Error) messages_.push_back(d.text());
  if (!messages_.empty()) {
    for (const std::string& m : messages_) engine::log(m);
    show_messages(runtime);
    return false;
  }
  // Taken before the load is asked for, since the tanks of the old scene go with it.
  positions_.clear();
  for (engine::Object* tank : player_tanks(runtime)) positions_.push_back(tank->position());
  restore_frames_ = kRestoreFrames;
  runtime.assets().clear_cache();  // a changed template is read anew
  engine::log("--watch: " + map_file_ + " changed; reloading " + scene_);
  runtime.load_scene(scene_);
  return true;
}

void LevelReloader::show_messages(engine::Runtime& runtime) {
  // An existing panel is reused, so repeated bad saves replace the text instead of stacking
  // panels.
  engine::Object* panel = runtime.scene().find(kMessagesObject);
  if (!panel) {
    auto t = runtime.assets().load_template(kMessagesTemplate);
    if (!t) return;
    panel = engine::instantiate(*t, runtime.scene());
    if (!panel) return;
  }
  std::string text = "Not reloaded; fix and save again:";
  for (const std::string& m : messages_) text += "\n" + m;
  std::string error;
  engine::apply_override(*panel, "Text:Text.text", engine::DataValue::make_string(text), error);
}

void LevelReloader::restore_players(engine::Runtime& runtime) {
  // Frames spent waiting for the load do not use up the countdown.
  if (runtime.scene_load_pending()) return;
  --restore_frames_;
  std::vector<engine::Object*> tanks = player_tanks(runtime);
  // No tanks yet: try again next frame, until the 30 frames run out.
  if (tanks.empty()) return;
  // Stops at the shorter list when the number of players differs. A tank whose old spot no longer
  // fits stays where the new scene put it.
  for (std::size_t i = 0; i < tanks.size() && i < positions_.size(); ++i)
    if (fits(runtime, positions_[i].xy())) tanks[i]->set_position(positions_[i]);
  restore_frames_ = 0;
}

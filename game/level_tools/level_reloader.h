#pragma once
// treadfire --watch: reloads the running level when its map or a template it uses changes on
// disk. The changed map is checked first; while it has errors (a half-saved file, a misspelt
// class) the level keeps running and the checker's lines show on screen. After a reload the
// players are put back where they were, where that spot is still inside the map and free.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/level_tools/file_watch.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

class LevelReloader {
 public:
  // Once a frame; looks at the files every quarter second of real time.
  void update(engine::Runtime& runtime);
  // Looks now (tests drive this). True when a reload was asked for.
  bool poll(engine::Runtime& runtime);

  // What the checker said about the last change that was refused ("" lines none).
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& watched_files() const { return watch_.files(); }

 private:
  void start_watching(engine::Runtime& runtime);
  void show_messages(engine::Runtime& runtime);
  void restore_players(engine::Runtime& runtime);

  std::string scene_;
  engine::Weak<engine::Object> map_;  // the level's tile map: a new one means a new scene
  std::string map_file_;
  FileWatch watch_;
  std::vector<std::string> messages_;
  std::vector<engine::Vec3> positions_;  // the players' before a reload
  int restore_frames_ = 0;               // frames left to find the new players in
  double next_look_ = 0;
};

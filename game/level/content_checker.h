#pragma once
// Checks what data files name: every resource-name setting (sprite, sound, music track,
// animation, template) of every template and scene it is shown, and of every template those
// reach, and every edit and override of them. Each problem is one line naming the file, the
// place in it and what is missing, each said once.
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resource_kind.h"
#include "engine/assets/template.h"

namespace engine {
class Runtime;
}

class ContentChecker {
 public:
  // Installs the resource check on the runtime's assets, so everything it loads from now on is
  // checked (the level binder's maps included); removed again on destruction.
  explicit ContentChecker(engine::Runtime& scratch);
  ~ContentChecker();
  ContentChecker(const ContentChecker&) = delete;
  ContentChecker& operator=(const ContentChecker&) = delete;

  void check_scene_file(const std::string& file);
  // Queues a template by resource path; a missing one is a problem of `from`.
  void check_template(const std::string& path, const std::string& from);
  // Builds every template loaded or queued so far, and what they reach in turn, into the
  // scratch scene (inactive), collecting what the builds report.
  void check_reached_templates();

  const std::vector<std::string>& problems() const { return problems_; }
  int templates_checked() const { return int(built_.size()); }
  int scenes_checked() const { return scenes_; }

 private:
  std::string check_resource(engine::ResourceKind kind, const std::string& name);
  void add(const std::vector<std::string>& messages);
  bool sprite_exists(const std::string& path);

  engine::Runtime& rt_;
  std::vector<std::string> problems_;
  std::set<std::string> said_;
  std::set<std::string> queued_, built_;
  std::set<std::string> sprites_;
  bool sprites_read_ = false;
  std::set<std::string> animations_checked_;
  int scenes_ = 0;
};

// Every .json in the asset folders' scenes/, a scene in an earlier folder hiding one of the
// same name in a later folder.
std::vector<std::string> shipped_scene_files();

// Resource paths of every template file under the asset folders' Prefabs/, sorted, so a
// template no level places yet is checked too.
std::vector<std::string> shipped_template_paths();

// Templates the game's code spawns by resource path (pools, coins, the player tanks).
std::vector<std::string> code_spawned_templates();

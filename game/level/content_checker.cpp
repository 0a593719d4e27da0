/*
 * Finds names in data files that lead to nothing. A callback on the runtime's assets judges
 * resource names as files are loaded and built, and queues the templates it meets. Scenes and
 * templates are then instantiated inactive so that their settings pass through that callback.
 * Messages from the builds and from the checker's own tests end in one list without repeats. The
 * functions at the end gather the scenes and templates to feed in.
 */
#include "game/level/content_checker.h"

#include <filesystem>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/scene_file.h"
#include "engine/core/runtime.h"
#include "engine/render/animator_controller.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_atlas.h"
#include "game/core/pool_setup.h"
#include "game/damage/preload_money.h"
#include "game/level/level_scene.h"
#include "game/sound/sound_manager.h"
#include "game/tank/player_creator.h"
#include "game/weapons/gun_r300.h"

namespace fs = std::filesystem;

namespace {
constexpr int kPlayerTankTypes = 8;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string path_below(const engine::Object& root, const engine::Object& o) {
  std::string path;
  // Climbs from the object to the root and puts each name in front: a Gun below Turret gives
  // "Turret/Gun". The root's own name is left out, so the root itself gives an empty path.
  for (const engine::Object* p = &o; p && p != &root; p = p->parent()) path = p->name() + (path.empty() ? "" : "/" + path);
  return path;
}

// A gun without its muzzle children still fires, from its own middle: easy to miss in play.
void check_muzzles(const engine::Object& root, const std::string& file, engine::LoadErrors& errors) {
  std::vector<GunR300*> guns;
  root.get_components_in_children(guns, true);
  for (GunR300* gun : guns)
    for (const char* name : GunR300::kMuzzles)
      if (!gun->object().find(name))
        errors.add(file, path_below(root, gun->object()), "GunR300 has no child " + quoted(name) + " to fire from");
}
}  // namespace

ContentChecker::ContentChecker(engine::Runtime& scratch) : rt_(scratch) {
  // The callback holds a pointer to this checker, which is why the destructor takes it away and
  // why the class cannot be copied. The runtime must outlive the checker.
  rt_.assets().set_resource_check(
      [this](engine::ResourceKind kind, const std::string& name) { return check_resource(kind, name); });
}

ContentChecker::~ContentChecker() { rt_.assets().set_resource_check({}); }

bool ContentChecker::sprite_exists(const std::string& path) {
  if (!sprites_read_) {
    // Set before reading, so an atlas without any sprites is also read just once.
    sprites_read_ = true;
    for (std::string& p : engine::RenderContext::of(rt_).atlas().paths()) sprites_.insert(std::move(p));
  }
  return sprites_.count(path) > 0;
}

// Returns an empty string when the name is fine and otherwise the message to report. Template
// names are queued as a side effect, and faults inside an animation file are added to the problems
// directly.
std::string ContentChecker::check_resource(engine::ResourceKind kind, const std::string& name) {
  using engine::ResourceKind;
  engine::Assets& assets = rt_.assets();
  switch (kind) {
    case ResourceKind::Sprite:
      if (sprite_exists(name)) return "";
      // An empty set means that no sprite was listed at all, so the message points to the index
      // instead of blaming the single name.
      return sprites_.empty() ? "no sprite " + quoted(name) + " (no sprite index atlas/sprites.json was found)"
                              : "no sprite " + quoted(name);
    case ResourceKind::Sound:
    case ResourceKind::Music: {
      // A default SoundManager is made just to read its folder names. A name with a slash is taken
      // as a full path; a bare one is looked up under the main folder and the sound or music
      // folder.
      SoundManager defaults;
      std::string path = name.find('/') != std::string::npos
                             ? name
                             : defaults.mainFolder + "/" +
                                   (kind == ResourceKind::Sound ? defaults.soundFolder : defaults.musicFolder) + "/" + name;
      if (assets.valid_resource_path(path) && assets.find_file(path, {".ogg", ".wav"})) return "";
      return std::string("no ") + engine::resource_kind_name(kind) + " " + quoted(name) + " (looked for " + path +
             ".ogg and .wav)";
    }
    case ResourceKind::Animation: {
      auto file = assets.valid_resource_path(name) ? assets.find_file(name, {".json"}) : std::nullopt;
      if (!file) return "no animation " + quoted(name);
      // The contents of an animation are checked once per name, however many settings use it. The
      // existence test above still runs each time, so every user of a missing animation gets its
      // message.
      if (!animations_checked_.insert(name).second) return "";
      engine::DataValue data;
      std::string error;
      std::vector<std::string> errors;
      if (!engine::parse_json_file(*file, data, error)) {
        errors.push_back("not valid JSON: " + error);
      } else if (auto controller = engine::parse_animator_controller(data, name, &engine::RenderContext::of(rt_).atlas(), errors)) {
        for (const engine::AnimationState& state : controller->states)
          for (const std::string& frame : state.frames)
            if (!sprite_exists(frame)) errors.push_back("states/" + state.name + ": no sprite " + quoted(frame));
      }
      // These faults belong to the animation file and not to the setting that named it, so they
      // are added under the file's own path and the name itself passes.
      for (const std::string& e : errors) add({*file + ": " + e});
      return "";
    }
    case ResourceKind::Scene:
      // A scene name is good if either a level map or a scene file answers to it.
      if (level_map_file(rt_, name) || (assets.valid_resource_path(name) && assets.find_file("scenes/" + name, {".json"})))
        return "";
      return "no scene " + quoted(name) + " (neither levels/" + name + ".tmj nor scenes/" + name + ".json)";
    case ResourceKind::Template:
      if (!assets.template_exists(name)) return "no template " + quoted(name);
      // Queued instead of built here, since this callback can run in the middle of another load or
      // build. check_reached_templates picks it up later.
      queued_.insert(name);
      return "";
    case ResourceKind::None:
      break;
  }
  return "";
}

void ContentChecker::add(const std::vector<std::string>& messages) {
  // said_ remembers each message, while problems_ keeps the order in which they were first found.
  for (const std::string& m : messages)
    if (said_.insert(m).second) problems_.push_back(m);
}

void ContentChecker::check_scene_file(const std::string& file) {
  ++scenes_;
  engine::LoadErrors errors;
  std::vector<engine::ObjectSpec> specs;
  if (engine::read_scene_file(file, rt_.assets(), specs, errors)) {
    engine::InstantiateOptions options;
    // The objects are needed for what their building reports, so they are kept inactive.
    options.force_inactive = true;
    options.errors = &errors;
    options.file = file;
    for (auto& spec : specs) engine::instantiate(spec, rt_.scene(), options);
  }
  add(errors.messages);
}

void ContentChecker::check_template(const std::string& path, const std::string& from) {
  if (rt_.assets().template_exists(path)) queued_.insert(path);
  else add({from + ": no template " + quoted(path)});
}

// Works in rounds until nothing new turns up. If A is queued and building it queues B, the first
// round builds A, the second B, and the third finds nothing and returns.
void ContentChecker::check_reached_templates() {
  for (;;) {
    std::vector<std::string> next;
    for (const std::string& path : rt_.assets().loaded_template_paths())
      if (!built_.count(path)) next.push_back(path);
    for (const std::string& path : queued_)
      if (!built_.count(path)) next.push_back(path);
    if (next.empty()) return;
    for (const std::string& path : next) {
      // A path can be in the list twice, once as loaded and once as queued. Marking it before the
      // build also keeps templates that reach each other from going round forever.
      if (!built_.insert(path).second) continue;
      engine::LoadErrors errors;
      auto t = rt_.assets().load_template(path, errors);  // messages only on the first load
      if (t) {
        engine::InstantiateOptions options;
        options.force_inactive = true;
        options.errors = &errors;
        if (engine::Object* root = engine::instantiate(*t, rt_.scene(), options)) check_muzzles(*root, t->file, errors);
      }
      add(errors.messages);
    }
  }
}

std::vector<std::string> shipped_scene_files() {
  std::map<std::string, std::string> by_name;
  engine::Assets assets;
  for (const std::string& root : assets.roots()) {
    // With an error code the iterator does not throw: an asset folder without scenes/ just
    // contributes nothing.
    std::error_code ec;
    fs::path folder = fs::path(root) / "scenes";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".json" && it->is_regular_file(ec))
        by_name.emplace(it->path().filename().string(), it->path().string());
  }
  std::vector<std::string> files;
  for (auto& [name, file] : by_name) files.push_back(file);
  return files;
}

std::vector<std::string> shipped_template_paths() {
  std::set<std::string> paths;
  engine::Assets assets;
  for (const std::string& root : assets.roots()) {
    std::error_code ec;
    fs::path folder = fs::path(root) / "Prefabs";
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".json" && it->is_regular_file(ec))
        paths.insert(fs::path(it->path()).replace_extension().lexically_relative(root).generic_string());
  }
  return {paths.begin(), paths.end()};
}

std::vector<std::string> code_spawned_templates() {
  std::vector<std::string> paths;
  for (auto& [name, count] : PoolSetup::preloaded()) paths.push_back("Prefabs/" + name);
  for (auto& [kind, path] : PreloadMoney::prefab_paths()) paths.push_back(path);
  // Tank types count from 1, so the suffixes run from 1 to 8.
  for (int type = 1; type <= kPlayerTankTypes; ++type)
    paths.push_back(PlayerCreator::kTankTemplatePrefix + std::to_string(type));
  return paths;
}

/*
 * Turns the shipped templates into the custom types of a Tiled project. Each template is
 * instantiated inactive in a scratch runtime, and the registered fields of its root's components
 * become class members with their current values as defaults. Enums are collected in one EnumTable
 * along the way, so the classes are built first but written after the enums, once the table is
 * complete. The export function writes the resulting text to a temporary file and renames it into
 * place.
 */
#include "game/level_tools/tiled_project_export.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/io/float_text.h"
#include "engine/assets/assets.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/audio/clip_folder.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/level/content_checker.h"
#include "game/level/level_checker.h"
#include "game/sound/sound_manager.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Settings are floats: written at their own precision (0.3, not 0.30000001192092896).
double short_real(double v) {
  return std::strtod(engine::shortest_float_text(float(v)).c_str(), nullptr);
}

// Converts recursively, so nested lists and objects keep their shape and order.
Json to_json(const engine::DataValue& v) {
  using K = engine::DataValue::Kind;
  switch (v.kind) {
    case K::Null: return nullptr;
    case K::Bool: return v.boolean;
    case K::Int: return v.integer;
    case K::Float: return short_real(v.real);
    case K::String: return v.text;
    case K::Array: {
      Json a = Json::array();
      for (auto& i : v.items) a.push_back(to_json(i));
      return a;
    }
    case K::Object: {
      Json o = Json::object();
      // A key that occurs twice keeps its first place and takes the last value.
      for (auto& m : v.members) o[m.first] = to_json(m.second);
      return o;
    }
  }
  return nullptr;
}

// Tiled writes colours "#AARRGGBB".
std::string tiled_color(const engine::DataValue& v) {
  auto byte = [&](std::size_t i) {
    // A missing component counts as 1, so a colour of three numbers comes out opaque. Values are
    // clamped to 0..1 and rounded: {1, 0.5, 0} gives "#ffff8000", with 0.5 becoming 128, or 80 in
    // hex.
    double c = i < v.items.size() ? v.items[i].number() : 1.0;
    c = c < 0 ? 0 : (c > 1 ? 1 : c);
    return int(c * 255.0 + 0.5);
  };
  // Room for '#', eight hex digits and the terminator. The clamp above keeps each component to two
  // digits.
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(3), byte(0), byte(1), byte(2));
  return text;
}

// "engine::TextAnchor" -> "TextAnchor", "Saw::StateDirection" -> "Saw.StateDirection".
std::string enum_type_name(std::string name) {
  // Only a leading "engine::" is dropped, so "engine::Button::State" becomes "Button.State".
  if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) { out += '.'; ++i; }
    else out += name[i];
  }
  return out;
}

// Names of the files with one extension directly in a folder of every asset root.
std::vector<std::string> names_in(const engine::Assets& assets, const std::string& folder, const std::string& ext) {
  // The set merges a name found under several roots and sorts the result, so the output does not
  // depend on the order in which the file system lists files.
  std::set<std::string> names;
  for (const std::string& root : assets.roots()) {
    std::error_code ec;
    // With the error code form, a root that lacks the folder adds no names instead of throwing.
    for (fs::directory_iterator it(fs::path(root) / folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ext) names.insert(it->path().stem().string());
  }
  return {names.begin(), names.end()};
}

// The names the sound manager knows, whatever the files' format.
std::vector<std::string> clip_names(const engine::Assets& assets, const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& path : engine::list_clip_paths(assets, folder)) names.push_back(fs::path(path).filename().string());
  return names;
}

struct EnumTable {
  std::map<std::string, std::vector<std::string>> values;  // by Tiled type name
  // emplace keeps the first list stored under a name. An enum used by many fields is therefore
  // defined once, and the resource lists, added before any field is read, cannot be replaced by a
  // field's enum of the same name.
  void add(const std::string& name, std::vector<std::string> v) { values.emplace(name, std::move(v)); }
};

// The enum a resource-name setting offers, or "" when its kind has no short list.
std::string resource_enum(engine::ResourceKind kind) {
  switch (kind) {
    case engine::ResourceKind::Template: return "Template";
    case engine::ResourceKind::Scene: return "Scene";
    case engine::ResourceKind::Sound: return "Sound";
    case engine::ResourceKind::Music: return "Music";
    // The empty result makes member_of leave out propertyType, so the setting stays a plain string
    // in the editor.
    default: return "";
  }
}

// Describes one field as a Tiled member, with the value that c holds now as its default. As a side
// effect, an enum field registers its type in enums, so that the propertyType written here has a
// definition in the project.
Json member_of(const engine::FieldInfo& field, const std::string& name, const engine::Component& c, EnumTable& enums) {
  // A field without a reader falls back to a default-constructed value.
  engine::DataValue value = field.value ? field.value(c) : engine::DataValue{};
  Json m;
  m["name"] = name;
  switch (field.shape.type) {
    case engine::FieldType::Bool: m["type"] = "bool"; m["value"] = value.boolean; break;
    case engine::FieldType::Int: m["type"] = "int"; m["value"] = value.integer; break;
    case engine::FieldType::Float: m["type"] = "float"; m["value"] = short_real(value.number()); break;
    case engine::FieldType::Color: m["type"] = "color"; m["value"] = tiled_color(value); break;
    // Tiled refers to objects by id, and 0 stands for no object.
    case engine::FieldType::Object: m["type"] = "object"; m["value"] = 0; break;
    case engine::FieldType::Enum: {
      std::string type = enum_type_name(field.shape.enum_type);
      enums.add(type, field.shape.enum_values);
      m["type"] = "string";
      m["propertyType"] = type;
      m["value"] = value.text;
      break;
    }
    case engine::FieldType::String: {
      m["type"] = "string";
      if (std::string e = resource_enum(field.resource); !e.empty()) m["propertyType"] = e;
      m["value"] = value.text;
      break;
    }
    case engine::FieldType::Data:
      // Lists and vectors are strings holding JSON, as the map binding reads them.
      m["type"] = "string";
      // A null value becomes an empty string, not the text "null"; a list of the integers 1 and 2
      // becomes "[1,2]".
      m["value"] = value.is_null() ? std::string() : to_json(value).dump();
      break;
  }
  return m;
}

}  // namespace

std::string tiled_project_text() {
  engine::Runtime scratch;
  engine::Assets& assets = scratch.assets();
  EnumTable enums;
  std::vector<std::string> templates = shipped_template_paths();
  enums.add("Template", templates);
  std::vector<std::string> scenes = names_in(assets, "levels", ".tmj");
  for (auto& s : names_in(assets, "scenes", ".json")) scenes.push_back(s);
  // unique removes only neighbouring duplicates, so the sort has to come first. A name found in
  // both folders is then offered once.
  std::sort(scenes.begin(), scenes.end());
  scenes.erase(std::unique(scenes.begin(), scenes.end()), scenes.end());
  enums.add("Scene", scenes);
  // Created only to read its folder names.
  SoundManager sound;
  enums.add("Sound", clip_names(assets, sound.mainFolder + "/" + sound.soundFolder));
  enums.add("Music", clip_names(assets, sound.mainFolder + "/" + sound.musicFolder));

  Json classes = Json::array();
  for (const std::string& path : templates) {
    engine::LoadErrors errors;
    auto t = assets.load_template(path, errors);
    if (!t) continue;  // the checker names what is wrong with it
    engine::InstantiateOptions options;
    // The instance exists only to have its settings read, so it is built inactive.
    options.force_inactive = true;
    options.errors = &errors;
    engine::Object* root = engine::instantiate(*t, scratch.scene(), options);
    if (!root) continue;
    Json members = Json::array();
    std::set<std::string> seen;
    for (std::size_t i = 0; i < root->component_count(); ++i) {
      engine::Component* c = root->component(i);
      std::string type(c->type_name());
      // A second component of a type cannot be reached by "Component.field".
      if (!seen.insert(type).second) continue;
      const engine::ComponentType* info = engine::ComponentRegistry::global().find(type);
      // Without a registry entry there is no field list to read, so the component adds no members.
      if (!info) continue;
      for (const engine::FieldInfo& field : info->fields) {
        // A setting with no data form of its value (a custom reader) is left to be typed by hand.
        if (field.shape.type == engine::FieldType::Data && field.value(*c).is_null()) continue;
        members.push_back(member_of(field, type + "." + field.name, *c, enums));
      }
    }
    Json cls;
    cls["name"] = path;
    cls["type"] = "class";
    cls["useAs"] = Json::array({"object"});
    cls["color"] = "#ffa0a0a4";
    cls["drawFill"] = true;
    cls["members"] = std::move(members);
    classes.push_back(std::move(cls));
    engine::destroy(root);
    scratch.tick(0);
  }

  Json types = Json::array();
  // Ids run from 1 through the enums in name order and continue with the classes in template
  // order. The same assets give the same ids, but one added enum shifts the ids of the types after
  // it.
  int id = 1;
  for (auto& [name, values] : enums.values) {
    Json e;
    e["id"] = id++;
    e["name"] = name;
    e["type"] = "enum";
    e["storageType"] = "string";
    e["values"] = values;
    e["valuesAsFlags"] = false;
    types.push_back(std::move(e));
  }
  for (Json& c : classes) {
    Json t;
    t["id"] = id++;
    // The ordered JSON type keeps insertion order, so copying the keys after setting the id puts
    // "id" first in each entry.
    for (auto it = c.begin(); it != c.end(); ++it) t[it.key()] = it.value();
    types.push_back(std::move(t));
  }

  Json project;
  project["automappingRulesFile"] = "";
  project["commands"] = Json::array();
  project["compatibilityVersion"] = 1100;
  project["extensionsPath"] = "extensions";
  project["folders"] = Json::array({"."});
  project["objectTypesFile"] = "";
  project["propertyTypes"] = std::move(types);
  return project.dump(1, '\t') + "\n";
}

int export_tiled_project(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // A failure here is not reported at once: the file below then cannot be opened, and the write
  // check prints the message.
  fs::create_directories(dir, ec);
  fs::path file = fs::path(dir) / kTiledProjectFile;
  std::string text = tiled_project_text();
  // Written beside and renamed, so an open editor never reads half a file.
  fs::path part = file;
  // The temporary file lies in the same folder, so the rename stays within one file system.
  part += ".part";
  {
    // The inner block closes the stream before the rename, which Windows may refuse for an open
    // file. Binary mode keeps the line ends the same on every platform.
    std::ofstream f(part, std::ios::binary);
    f << text;
    // Flushing pushes the buffered text out now, so a full disk shows up here and not unnoticed in
    // the destructor.
    if (!f.flush()) {
      err << file.string() << ": cannot write the project\n";
      return 1;
    }
  }
  fs::rename(part, file, ec);
  if (ec) {
    err << file.string() << ": cannot write the project (" << ec.message() << ")\n";
    return 1;
  }
  out << file.string() << ": written\n";
  return 0;
}

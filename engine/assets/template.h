#pragma once
// Object templates: trees of objects and components described in data, built on demand.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_value.h"
#include "engine/core/math.h"

namespace engine {

class Assets;
class Object;
class Scene;
struct ComponentType;

struct ComponentSpec {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::vector<std::pair<std::string, DataValue>> settings;
  std::string place;  // where in the file, for messages
};

struct Template;
struct ObjectSpec;

// One change a variant makes to the tree its base template built: remove a component or a
// child, replace a component in place, or add components and children under a child.
struct ObjectEdit {
  enum class Kind { RemoveComponent, RemoveChild, ReplaceComponent, Add };
  Kind kind = Kind::Add;
  std::string path;       // the object edited, relative to the variant's root ("" = the root)
  std::string component;  // the component type removed or replaced
  std::vector<ComponentSpec> components;  // the replacement (one), or the components added
  std::vector<ObjectSpec> children;       // children added
  std::string place;
};

struct ObjectSpec {
  std::string name;
  bool has_name = false;
  std::string tag;
  bool has_tag = false;
  int layer = 0;
  bool has_layer = false;
  bool active = true;
  bool has_active = false;
  Vec3 position;
  bool has_position = false;
  float rotation = 0;
  bool has_rotation = false;
  Vec2 scale{1, 1};
  bool has_scale = false;
  std::shared_ptr<const Template> base;  // built first when set ("template")
  std::vector<ComponentSpec> components;
  std::vector<ObjectSpec> children;
  // Changes to the base's tree ("remove", "replace", "add"), made before components, children
  // and overrides of this description.
  std::vector<ObjectEdit> edits;
  // "Component.field" or "child/path:Component.field" -> value, applied after the build.
  std::vector<std::pair<std::string, DataValue>> overrides;
  std::string place;
};

struct Template {
  std::string path;  // resource path
  std::string file;  // file it came from
  ObjectSpec root;
};

// Collected messages of a load: each one names file, place and what was expected.
struct LoadErrors {
  std::vector<std::string> messages;
  void add(const std::string& file, const std::string& place, const std::string& what) {
    messages.push_back(file + ": " + (place.empty() ? "" : place + ": ") + what);
  }
  bool empty() const { return messages.empty(); }
};

// Building and loading recurse into children and into the templates they name; these bound it.
constexpr int kMaxChildNesting = 32;
constexpr int kMaxTemplateNesting = 32;

// Reads an object tree from parsed data. Templates it names are loaded through assets.
// `depth` counts the objects above this one in the file.
bool parse_object_spec(const DataValue& data, ObjectSpec& out, const std::string& file, const std::string& place,
                       Assets& assets, LoadErrors& errors, int depth = 0);

struct InstantiateOptions {
  Object* parent = nullptr;
  LoadErrors* errors = nullptr;  // build problems (edits, overrides) go here instead of the log
  std::string file = "scene";    // names the description's file in those messages
  bool set_transform = false;
  Vec3 position;
  float rotation = 0;
  bool force_inactive = false;  // build without running any hooks (pool preloading)
};

// Builds the tree into the scene and runs the hooks of what is active.
Object* instantiate(const ObjectSpec& spec, Scene& scene, const InstantiateOptions& options = {});
Object* instantiate(const Template& t, Scene& scene, const InstantiateOptions& options = {});

// Applies one override ("Component.field" or "child/path:Component.field") to a built object.
bool apply_override(Object& root, const std::string& key, const DataValue& value, std::string& error);

}  // namespace engine

#pragma once
// Resources by path: "Prefabs/Tank/Bullet" names assets/Prefabs/Tank/Bullet.json. Paths come
// from data files, so they are checked to stay inside the asset folders.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_value.h"
#include "engine/assets/resource_kind.h"
#include "engine/assets/template.h"
#include "engine/core/runtime_service.h"

namespace engine {

class Assets final : public RuntimeService {
 public:
  Assets();

  // Folders searched in order (generated assets of the build first, then the sources).
  void set_roots(std::vector<std::string> roots);
  const std::vector<std::string>& roots() const { return roots_; }

  // Relative, no "..", no backslashes or control characters.
  static bool valid_resource_path(std::string_view path);
  // The first existing file for the path with one of the extensions (".json").
  std::optional<std::string> find_file(std::string_view path, std::initializer_list<std::string_view> extensions) const;

  // Cached; a missing or broken template gives null and its messages are logged once.
  std::shared_ptr<const Template> load_template(std::string_view path);
  // Loads without logging; messages go to errors.
  std::shared_ptr<const Template> load_template(std::string_view path, LoadErrors& errors);
  bool template_exists(std::string_view path) const;
  // A JSON text asset ("Json/TankProperty"), parsed; null on failure (logged once).
  std::shared_ptr<const DataValue> load_json(std::string_view path);
  // The raw text of a text asset (.json or .txt).
  std::optional<std::string> load_text(std::string_view path) const;

  void clear_cache();

  // Set while content is being checked: every resource name a loaded file sets is asked about.
  void set_resource_check(ResourceCheck check) { resource_check_ = std::move(check); }
  const ResourceCheck& resource_check() const { return resource_check_; }
  // Resource paths of the templates loaded so far (the broken ones included).
  std::vector<std::string> loaded_template_paths() const;

 private:
  ResourceCheck resource_check_;
  std::vector<std::string> roots_;
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
  std::map<std::string, std::shared_ptr<const DataValue>, std::less<>> json_;
  std::vector<std::string> loading_;  // templates being loaded, to catch cycles
};

}  // namespace engine

#pragma once
// A scene owns its root objects; everything in it ends when it is unloaded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Runtime;

class Scene {
 public:
  Scene(Runtime& runtime, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return *runtime_; }

  // A new active root object (or a child of parent); its components run as they are added.
  Object* create_object(std::string name, Object* parent = nullptr);

  std::size_t root_count() const { return roots_.size(); }
  Object* root(std::size_t i) const { return roots_[i].get(); }
  // Finds an object by path from the roots ("Level/Enemy").
  Object* find(std::string_view path) const;
  // Every object with this tag, active ones only unless asked.
  void find_with_tag(std::string_view tag, std::vector<Object*>& out, bool include_inactive = false) const;
  Object* find_with_tag(std::string_view tag) const;

 private:
  friend class Object;
  friend class Runtime;
  friend class TemplateInstantiator;
  void adopt_root(std::unique_ptr<Object> object);
  std::unique_ptr<Object> release_root(Object* object);
  void destroy_all();

  Runtime* runtime_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine

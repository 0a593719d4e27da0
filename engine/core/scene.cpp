/*
 * Keeps the tree of objects that make up a scene: it creates them, finds them by path or tag,
 * hands roots over when they move, and ends them together. The scene owns its roots and each
 * object owns its children, so freeing a root frees its whole subtree.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Scene::~Scene() { destroy_all(); }

Object* Scene::create_object(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(*this, std::move(name));
  Object* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  // Runs after linking, so activation is worked out with the object in its place in the tree.
  raw->refresh_activation();
  return raw;
}

Object* Scene::find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head || r->destroy_pending()) continue;
    if (slash == std::string_view::npos) return r.get();
    // For "Level/Enemy", "Enemy" is looked up below each root named "Level" until one has it, so
    // equal root names are allowed.
    if (Object* found = r->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

namespace {
void collect_tag(const Object& o, std::string_view tag, std::vector<Object*>& out, bool inactive) {
  // An inactive object hides its whole subtree, while one waiting for destruction is left out but
  // its children are still visited.
  if (!inactive && !o.active_in_hierarchy()) return;
  if (o.compare_tag(tag) && !o.destroy_pending()) out.push_back(const_cast<Object*>(&o));
  for (std::size_t i = 0; i < o.child_count(); ++i) collect_tag(*o.child(i), tag, out, inactive);
}
}  // namespace

void Scene::find_with_tag(std::string_view tag, std::vector<Object*>& out, bool include_inactive) const {
  for (auto& r : roots_) collect_tag(*r, tag, out, include_inactive);
}

Object* Scene::find_with_tag(std::string_view tag) const {
  std::vector<Object*> found;
  find_with_tag(tag, found);
  return found.empty() ? nullptr : found.front();
}

void Scene::adopt_root(std::unique_ptr<Object> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

std::unique_ptr<Object> Scene::release_root(Object* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
  // Null tells the caller that the object is not a root of this scene.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::destroy_all() {
  // Disable everything, then run destroy handlers, then free: a handler may still look at
  // other objects of the scene. Objects that handlers create are ended in a further round.
  for (int round = 0; round < 8 && !roots_.empty(); ++round) {
    // Roots added by handlers land behind the first n, so the erase below spares them for the next
    // round.
    std::size_t n = roots_.size();
    for (std::size_t i = 0; i < n; ++i) roots_[i]->set_dying();
    for (std::size_t i = 0; i < n; ++i) roots_[i]->refresh_activation();
    for (std::size_t i = 0; i < n; ++i) runtime_->run_destroy_handlers(*roots_[i]);
    roots_.erase(roots_.begin(), roots_.begin() + long(n));
  }
  // Roots still left after eight rounds are freed without a run_destroy_handlers call.
  roots_.clear();
}

}  // namespace engine

#pragma once
// An object of a scene: name, tag, layer, active flag, 2D transform, components, children.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_keeper.h"
#include "engine/core/weak.h"

namespace engine {

class Scene;
class Runtime;

class Object;
void destroy(Object* object);

class Object {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Identity.
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    ++layer_changes_;
  }
  // Counts layer changes of all objects: a cache keyed on layers is valid while it stands still.
  static uint32_t layer_changes() { return layer_changes_; }

  // Activity: deactivating an object disables its components and ends their routines,
  // through all its children.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  // Hierarchy. Children are owned by their parent; roots by their scene.
  Object* parent() const { return parent_; }
  void set_parent(Object* parent, bool keep_world_position = true);
  std::size_t child_count() const { return children_.size(); }
  Object* child(std::size_t i) const { return children_[i].get(); }
  // Finds a descendant by a path of names separated by '/' ("turret/gun").
  Object* find(std::string_view path) const;
  bool is_child_of(const Object* ancestor) const;
  int sibling_index() const;

  // Transform: position (z orders drawing), rotation about z in degrees counter-clockwise,
  // scale. The hull's forward axis is its local up.
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p);
  float local_rotation() const { return local_rotation_; }
  void set_local_rotation(float degrees);
  Vec2 local_scale() const { return local_scale_; }
  void set_local_scale(Vec2 s);
  Vec3 position() const {
    if (!parent_) return local_position_;
    if (world_dirty_) refresh_world();
    return world_position_;
  }
  void set_position(Vec3 world);
  void set_position(Vec2 world) { set_position(Vec3(world, position().z)); }
  // position().z, without bringing the rest of a stale world pose up to date.
  float world_z() const {
    if (!parent_) return local_position_.z;
    if (!world_dirty_) return world_position_.z;
    return parent_->position().z + local_position_.z;  // as refresh_world adds them
  }
  float rotation() const {
    if (!parent_) return local_rotation_;
    if (world_dirty_) refresh_world();
    return world_rotation_;
  }
  void set_rotation(float world_degrees);
  Vec2 lossy_scale() const {
    if (!parent_) return local_scale_;
    if (world_dirty_) refresh_world();
    return world_scale_;
  }
  Vec2 up() const { return up_for(rotation()); }
  // rotate({0, 1}, degrees), kept for the last angle asked for: the driver, the tracks and
  // the probe of a tank all ask for its heading's axis, mostly at the same angle as before.
  Vec2 up_for(float degrees) const {
    if (!(degrees == up_degrees_)) {  // a NaN is never kept
      up_ = rotate({0, 1}, degrees);
      up_degrees_ = degrees;
    }
    return up_;
  }
  Vec2 right() const { return rotate({1, 0}, rotation()); }
  Vec2 transform_point(Vec2 local) const;
  Vec2 inverse_transform_point(Vec2 world) const;
  Vec2 transform_direction(Vec2 local) const { return rotate(local, rotation()); }
  // Bumped on every change of this object's own transform (not its parents').
  uint32_t transform_version() const { return transform_version_; }
  // Changes whenever its world pose may have: its own transform, an ancestor's, or its parent
  // changed. Read it through here, which brings the pose up to date first: it counts the
  // times the pose went stale, so it sees every change since a reading of a fresh pose.
  uint32_t pose_version() const {
    if (world_dirty_) refresh_world();
    return pose_version_;
  }

  // Components.
  template <class T, class... Args>
  T* add_component(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->hooks_ = Component::hook_mask<T>();
    return static_cast<T*>(attach(std::move(c)));
  }
  Component* attach(std::unique_ptr<Component> component);
  std::size_t component_count() const { return components_.size(); }
  // The hooks of every component it has had (Component::Hook bits): a hook missing here is
  // on none of its components.
  uint8_t component_hooks() const { return component_hooks_; }
  Component* component(std::size_t i) const { return components_[i].get(); }

  template <class T>
  T* get_component() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_pending_) return t;
    return nullptr;
  }
  template <class T>
  void get_components(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_pending_) out.push_back(t);
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = get_component<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    get_components<T>(out);
    for (auto& child : children_) child->get_components_in_children<T>(out, include_inactive);
  }
  // This object first, then its ancestors.
  template <class T>
  T* get_component_in_parent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->get_component<T>()) return t;
    return nullptr;
  }

  Scene& scene() const { return *scene_; }
  Runtime& runtime() const;
  Weak<Object> handle() const { return Weak<Object>(life_, const_cast<Object*>(this)); }
  bool destroy_pending() const { return destroy_pending_; }

  // Set by the pool for objects it manages.
  bool in_pool() const { return in_pool_; }

 private:
  friend class Runtime;
  friend class Scene;
  friend class ObjectPool;
  friend class Component;
  friend class TemplateInstantiator;
  friend void destroy(Object*);

  void refresh_activation();
  void refresh_components();
  void mark_destroy_pending();
  void set_dying();
  void set_scene_recursive(Scene& scene);
  std::unique_ptr<Object> detach_from_parent();
  void on_parent_changed();
  // The world pose is kept from the last time it was asked for; a change of this object's
  // local pose or parent marks it and everything below it stale. A stale object's children
  // are always stale too, so marking stops at the first one already marked.
  void mark_world_dirty() const;
  void refresh_world() const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  uint8_t component_hooks_ = 0;
  inline static uint32_t layer_changes_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool ready_ = true;  // false while a template is being built: no callbacks yet
  bool destroy_pending_ = false;
  bool dying_ = false;  // being destroyed now: forced inactive
  bool in_pool_ = false;
  ObjectKeeper* keeper_ = nullptr;  // the pool bucket of a pooled copy
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 local_position_;
  float local_rotation_ = 0;
  Vec2 local_scale_{1, 1};
  uint32_t transform_version_ = 0;
  mutable uint32_t pose_version_ = 0;
  mutable bool world_dirty_ = true;
  mutable float world_rotation_ = 0;
  mutable Vec3 world_position_;
  mutable Vec2 world_scale_{1, 1};
  mutable float up_degrees_ = std::numeric_limits<float>::quiet_NaN();
  mutable Vec2 up_{0, 1};
  LifeTokenPtr life_ = std::make_shared<LifeToken>(LifeToken{this});
};

// Deferred destruction: the object (or component) ends at the end of the frame.
void destroy(Object* object);
void destroy(Component* component);

}  // namespace engine

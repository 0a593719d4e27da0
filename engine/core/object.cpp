/*
 * Keeps a tree of objects whose components switch on and off with their ancestors and whose world
 * poses are worked out only when read. Changes of activity, parent or components lead to a
 * refresh, which compares the wanted state with the recorded one and runs hooks for the
 * difference. A changed local pose marks the subtree stale, and refresh_world composes it again
 * through the parents on a later read. The destroy functions only flag and queue.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
float normalize_degrees(float a) {
  if (a >= 0.0f && a < 360.0f) return a;  // what fmod gives back, at a fraction of its cost
  // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below, while 725 becomes 5.
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}
}  // namespace

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  ++scene.runtime().live_objects_;
}

Object::~Object() {
  life_->target = nullptr;
  if (keeper_) keeper_->forget(this);
  // Cleared by hand to end children before components; implicit member destruction would run the
  // other way round.
  children_.clear();
  components_.clear();
  --scene_->runtime().live_objects_;
}

Runtime& Object::runtime() const { return scene_->runtime(); }

void Object::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  refresh_activation();
}

void Object::refresh_activation() {
  bool parent_active = parent_ ? parent_->active_in_hierarchy_ : true;
  bool now = parent_active && active_self_ && ready_ && !dying_;
  bool was = active_in_hierarchy_;
  active_in_hierarchy_ = now;
  refresh_components();
  // Reads the field again rather than now, as a hook may have changed the activity meanwhile.
  if (was && !active_in_hierarchy_) {
    for (auto& c : components_) runtime().routines().stop_all(*c);
  }
  // Iterate a snapshot: handlers may reparent children while we walk them.
  auto& stack = runtime().scratch_objects_;
  // Nested calls push onto this same stack and may reallocate it, so the walk uses indices from
  // base, and resize(base) removes just this call's entries.
  std::size_t base = stack.size();
  for (auto& c : children_) stack.push_back(c.get());
  std::size_t end = stack.size();
  for (std::size_t i = base; i < end; ++i) {
    Object* child = stack[i];
    if (child->parent_ == this) child->refresh_activation();
  }
  stack.resize(base);
}

void Object::refresh_components() {
  Runtime& rt = runtime();
  // By index, since a hook may attach a component and reallocate the vector.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->dying_) {
      if (c->live_) {
        c->live_ = false;
        rt.on_component_dead(*c);
        rt.invoke(*c, "on_disable", [c] { c->on_disable(); });
      }
      continue;
    }
    if (active_in_hierarchy_ && !c->created_) {
      c->created_ = true;
      rt.invoke(*c, "on_create", [c] { c->on_create(); });
    }
    // Worked out after on_create, which may itself change the activity or the enabled flag;
    // on_create runs even for a disabled component.
    bool want = active_in_hierarchy_ && c->enabled_ && c->created_ && !c->dying_;
    if (want && !c->live_) {
      // Set before the hook so that a nested refresh does not enable it twice.
      c->live_ = true;
      rt.on_component_live(*c);
      rt.invoke(*c, "on_enable", [c] { c->on_enable(); });
    } else if (!want && c->live_) {
      c->live_ = false;
      rt.on_component_dead(*c);
      rt.invoke(*c, "on_disable", [c] { c->on_disable(); });
    }
  }
}

Component* Object::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  component_hooks_ |= raw->hooks_;
  components_.push_back(std::move(component));
  if (ready_) refresh_components();
  return raw;
}

void Object::set_dying() {
  dying_ = true;
  destroy_pending_ = true;
  for (auto& c : components_) c->dying_ = true;
  for (auto& child : children_) child->set_dying();
}

void Object::mark_destroy_pending() {
  // Marking descendants hides them from find and makes a later destroy of one a no-op.
  destroy_pending_ = true;
  for (auto& child : children_) child->mark_destroy_pending();
}

bool Object::is_child_of(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

int Object::sibling_index() const {
  if (!parent_) {
    for (std::size_t i = 0; i < scene_->roots_.size(); ++i)
      if (scene_->roots_[i].get() == this) return int(i);
    return -1;
  }
  for (std::size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return int(i);
  return -1;
}

std::unique_ptr<Object> Object::detach_from_parent() {
  if (!parent_) return scene_->release_root(this);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return owned;
}

void Object::set_parent(Object* parent, bool keep_world_position) {
  if (parent == parent_) return;
  if (parent == this || (parent && parent->is_child_of(this))) {
    log("set_parent: '" + name_ + "' cannot become a child of itself or its descendant");
    return;
  }
  // Read before detaching, while the old parent still shapes the pose.
  Vec3 world_pos = position();
  float world_rot = rotation();
  Vec2 world_scale = lossy_scale();
  std::unique_ptr<Object> owned = detach_from_parent();
  if (!owned) return;
  if (parent) {
    if (&parent->scene() != scene_) set_scene_recursive(parent->scene());
    parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    scene_->adopt_root(std::move(owned));
  }
  mark_world_dirty();
  if (keep_world_position) {
    set_position(world_pos);
    set_rotation(world_rot);
    // World scale 2 under a parent scale of 4 needs local 0.5; an axis where the parent's scale is
    // 0 keeps the world value undivided.
    Vec2 ps = parent ? parent->lossy_scale() : Vec2{1, 1};
    set_local_scale({ps.x != 0 ? world_scale.x / ps.x : world_scale.x, ps.y != 0 ? world_scale.y / ps.y : world_scale.y});
  }
  ++transform_version_;
  refresh_activation();
}

void Object::set_scene_recursive(Scene& scene) {
  scene_ = &scene;
  for (auto& c : children_) c->set_scene_recursive(scene);
}

Object* Object::find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& c : children_) {
    if (c->name_ != head || c->destroy_pending_) continue;
    if (slash == std::string_view::npos) return c.get();
    // If this branch lacks the rest of the path, a later sibling of the same name is tried.
    if (Object* found = c->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Object::set_local_position(Vec3 p) {
  local_position_ = p;
  ++transform_version_;
  mark_world_dirty();
}
void Object::set_local_rotation(float degrees) {
  local_rotation_ = normalize_degrees(degrees);
  ++transform_version_;
  mark_world_dirty();
}
void Object::set_local_scale(Vec2 s) {
  local_scale_ = s;
  ++transform_version_;
  mark_world_dirty();
}

void Object::set_position(Vec3 world) {
  if (!parent_) {
    set_local_position(world);
    return;
  }
  Vec2 local = parent_->inverse_transform_point(world.xy());
  // z is only offset by the parent, not scaled or turned: world 5 under a parent at 3 gives local
  // 2.
  set_local_position({local, world.z - parent_->position().z});
}

void Object::set_rotation(float world_degrees) {
  // The difference may be negative, which the setter normalizes: 30 under a parent at 90 gives
  // -60, stored as 300.
  set_local_rotation(parent_ ? world_degrees - parent_->rotation() : world_degrees);
}

void Object::mark_world_dirty() const {
  if (world_dirty_) return;
  world_dirty_ = true;
  ++pose_version_;
  for (auto& c : children_) c->mark_world_dirty();
}

// The same arithmetic, in the same order, as composing the chain afresh on every call.
void Object::refresh_world() const {
  if (!parent_) {
    world_position_ = local_position_;
    world_rotation_ = local_rotation_;
    world_scale_ = local_scale_;
  } else {
    const Object& p = *parent_;
    // Refreshing the parent first keeps a fresh object from having a stale parent, which the early
    // return in mark_world_dirty relies on.
    if (p.world_dirty_) p.refresh_world();
    Vec2 s = p.world_scale_;
    // Scale, then turn, then offset: local (1, 0) under scale 2, 90 degrees and position (10, 0)
    // lands at (10, 2).
    Vec2 xy = p.world_position_.xy() + rotate({local_position_.x * s.x, local_position_.y * s.y}, p.world_rotation_);
    world_position_ = {xy, p.world_position_.z + local_position_.z};
    world_rotation_ = normalize_degrees(p.world_rotation_ + local_rotation_);
    world_scale_ = {s.x * local_scale_.x, s.y * local_scale_.y};
  }
  world_dirty_ = false;
}

Vec2 Object::transform_point(Vec2 local) const {
  Vec2 s = lossy_scale();
  return position().xy() + rotate({local.x * s.x, local.y * s.y}, rotation());
}

Vec2 Object::inverse_transform_point(Vec2 world) const {
  Vec2 s = lossy_scale();
  Vec2 v = rotate(world - position().xy(), -rotation());
  // An axis scaled to 0 has no inverse and gives 0.
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0};
}

void destroy(Object* object) {
  if (!object || object->destroy_pending()) return;
  object->mark_destroy_pending();
  // A handle, not a pointer, is queued because the object may end before the queue is read.
  object->runtime().destroy_queue_.push_back(object->handle());
}

void destroy(Component* component) {
  if (!component || component->destroy_pending_) return;
  component->destroy_pending_ = true;
  component->runtime().component_destroy_queue_.push_back(component->weak_self<Component>());
}

}  // namespace engine

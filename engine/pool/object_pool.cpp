/*
 * Hands out copies of templates and takes them back for reuse, with one bucket per template path.
 * A copy points to its bucket through keeper_, and in_pool_ tells whether it is idle or handed
 * out. The copies belong to the scene, so the idle lists only borrow them and must drop an object
 * when it ends.
 */
#include "engine/pool/object_pool.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

ObjectPool::ObjectPool(Runtime& runtime) : runtime_(runtime) {}

ObjectPool::~ObjectPool() {
  for (auto& [path, b] : buckets_)
    for (Object* o : b->idle) o->keeper_ = nullptr;
}

PoolBucket* ObjectPool::bucket(std::string_view path, bool create) {
  auto it = buckets_.find(path);
  if (it != buckets_.end()) return it->second.get();
  if (!create) return nullptr;
  auto prefab = runtime_.assets().load_template(path);
  // A failed load leaves no bucket behind, so the next call for that path asks the assets again.
  if (!prefab) return nullptr;
  auto b = std::make_unique<PoolBucket>();
  b->path = std::string(path);
  b->prefab = prefab;
  b->idle.reserve(32);
  PoolBucket* raw = b.get();
  buckets_.emplace(b->path, std::move(b));
  return raw;
}

bool ObjectPool::has_template(std::string_view path) { return bucket(path, true) != nullptr; }

Object* ObjectPool::make_copy(PoolBucket& b) {
  InstantiateOptions options;
  // Copies start inactive, so that spawn can place them before they are enabled.
  options.force_inactive = true;
  Object* o = instantiate(*b.prefab, runtime_.scene(), options);
  o->keeper_ = &b;
  o->in_pool_ = true;
  ++b.created;
  return o;
}

bool ObjectPool::preload(std::string_view path, int count) {
  PoolBucket* b = bucket(path, true);
  if (!b) return false;
  while (int(b->idle.size()) < count) b->idle.push_back(make_copy(*b));
  return true;
}

Object* ObjectPool::spawn(std::string_view path, Vec3 position, float rotation, Object* parent) {
  PoolBucket* b = bucket(path, true);
  if (!b) {
    log_once("pool-missing:" + std::string(path), "pool: no template '" + std::string(path) + "' to spawn");
    return nullptr;
  }
  Object* o;
  if (!b->idle.empty()) {
    o = b->idle.back();
    b->idle.pop_back();
  } else {
    o = make_copy(*b);
  }
  o->in_pool_ = false;
  ++b->spawned;
  if (parent != o->parent()) o->set_parent(parent, false);
  o->local_position_ = {};
  o->set_position(position);
  o->set_rotation(rotation);
  ++o->transform_version_;
  // Enabled last, so that anything run by activation finds the new parent, position and rotation
  // in place.
  o->set_active(true);
  return o;
}

void ObjectPool::despawn(Object* o) {
  // The in_pool_ test keeps an object from entering the idle list twice, which would hand it to
  // two callers.
  if (!o || o->in_pool_ || o->destroy_pending()) return;
  if (!o->keeper_) {
    destroy(o);
    return;
  }
  // Set before deactivation, so a despawn of the same object from within set_active returns at the
  // check above.
  o->in_pool_ = true;
  o->set_active(false);
  // Back to the scene's roots, so that ending a container does not end pooled copies.
  if (o->parent()) o->set_parent(nullptr, false);
  static_cast<PoolBucket*>(o->keeper_)->idle.push_back(o);  // only buckets keep objects
}

bool ObjectPool::is_spawned(const Object* o) const { return o && o->keeper_ && !o->in_pool_; }

int ObjectPool::idle_count(std::string_view path) const {
  auto it = buckets_.find(path);
  return it == buckets_.end() ? 0 : int(it->second->idle.size());
}

// Paths that were only preloaded have no spawns and are left out.
std::map<std::string, int64_t> ObjectPool::spawn_counts() const {
  std::map<std::string, int64_t> out;
  for (auto& [path, b] : buckets_)
    if (b->spawned > 0) out[path] = b->spawned;
  return out;
}

void ObjectPool::forget_scene_objects() {
  // Copies belong to the scene and ended with it; their destructors left the buckets already.
  for (auto& [path, b] : buckets_) b->idle.erase(std::remove(b->idle.begin(), b->idle.end(), nullptr), b->idle.end());
}

// Does nothing for an object that is handed out, as it is not in the list; created remains a
// running total.
void PoolBucket::forget(Object* object) {
  idle.erase(std::remove(idle.begin(), idle.end(), object), idle.end());
}

}  // namespace engine

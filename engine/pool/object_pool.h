#pragma once
// Keeps inactive copies of templates and hands them out again, so battles do not create
// objects: preload, spawn at a position and rotation (enables), despawn (disables, keeps).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_keeper.h"
#include "engine/core/runtime_service.h"

namespace engine {

class Object;
class Runtime;
struct Template;

struct PoolBucket final : ObjectKeeper {
  // An object that ends while pooled leaves its bucket.
  void forget(Object* object) override;

  std::string path;
  std::shared_ptr<const Template> prefab;
  std::vector<Object*> idle;  // inactive copies ready to spawn
  int64_t spawned = 0;        // spawns over the run
  int created = 0;            // copies made
};

class ObjectPool final : public RuntimeService {
 public:
  explicit ObjectPool(Runtime& runtime);
  ~ObjectPool() override;

  // Loads the template by resource path and makes copies until count are idle. Returns false
  // when there is no such template.
  bool preload(std::string_view path, int count);
  bool has_template(std::string_view path);
  // Takes an idle copy (or makes one) and activates it there. Null when the template is
  // missing (logged once).
  Object* spawn(std::string_view path, Vec3 position, float rotation_degrees, Object* parent = nullptr);
  Object* spawn(std::string_view path, Vec2 position, float rotation_degrees, Object* parent = nullptr) {
    return spawn(path, Vec3(position, 0), rotation_degrees, parent);
  }
  // Deactivates a pooled copy and keeps it; despawning twice is harmless. An object that did
  // not come from the pool is destroyed instead.
  void despawn(Object* object);
  bool is_spawned(const Object* object) const;

  int idle_count(std::string_view path) const;
  // Spawns per template path over the run, for the run summary.
  std::map<std::string, int64_t> spawn_counts() const;

  // Called after a scene unload: copies that ended with their scene are forgotten.
  void forget_scene_objects();
  void scene_unloaded() override { forget_scene_objects(); }

 private:
  PoolBucket* bucket(std::string_view path, bool create);
  Object* make_copy(PoolBucket& b);

  Runtime& runtime_;
  std::map<std::string, std::unique_ptr<PoolBucket>, std::less<>> buckets_;
};

}  // namespace engine

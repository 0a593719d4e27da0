#pragma once
// The component runtime: scenes, the frame loop, time, routines, and the services every
// component may use (messenger, pool, random, input, the device).
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime_service.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class Object;
class Scene;
class RoutineScheduler;
class Messenger;
class ObjectPool;
class VirtualInput;
class Assets;

// A system stepped with the physics clock (the physics world, for one).
class FixedStepSystem {
 public:
  virtual ~FixedStepSystem() = default;
  virtual void fixed_step(float dt) = 0;
};

// Builds a scene by name; returns false when it knows no such scene.
using SceneBuilder = std::function<bool(Runtime&, Scene&)>;
using SceneResolver = std::function<SceneBuilder(std::string_view name)>;

namespace detail {
std::size_t next_service_slot();
// One slot per service type, numbered on first use.
template <class T>
std::size_t service_slot() {
  static const std::size_t slot = next_service_slot();
  return slot;
}
}  // namespace detail

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime most recently created and still alive (static helpers of the game use it).
  static Runtime& current();
  static bool has_current();

  Time& time() { return time_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return *routines_; }

  // The service of type T (a RuntimeService), made on first use with the runtime or nothing
  // as its argument. It lives until the runtime ends, after every scene.
  template <class T>
  T& service() {
    std::size_t slot = detail::service_slot<T>();
    if (slot >= services_.size() || !services_[slot]) {
      static_assert(std::is_base_of_v<RuntimeService, T>);
      if constexpr (std::is_constructible_v<T, Runtime&>)
        adopt_service(slot, std::make_unique<T>(*this));
      else
        adopt_service(slot, std::make_unique<T>());
    }
    return static_cast<T&>(*services_[slot]);
  }
  // The engine's own services. Templates only so that this layer names them without
  // including them: callers include the service's header, as they must to use it.
  template <class T = Messenger>
  T& messenger() { return service<T>(); }
  template <class T = ObjectPool>
  T& pool() { return service<T>(); }
  template <class T = VirtualInput>
  T& input() { return service<T>(); }
  template <class T = Assets>
  T& assets() { return service<T>(); }

  // The device the game runs on; a FakeDevice of the runtime's own until the platform sets one.
  Device& device() { return device_ ? *device_ : own_device_; }
  // Null goes back to the runtime's own fake. The device must outlive its use here.
  void set_device(Device* device) { device_ = device; }

  // Scenes. The persistent scene holds the single instances and survives scene loads.
  Scene& scene() { return *scene_; }
  Scene& persistent_scene() { return *persistent_; }
  // Replaces the active scene now: all destroy handlers of the old one run first.
  bool load_scene_now(std::string_view name);
  // Whether the resolver knows a scene of that name (it may still fail to build).
  bool has_scene(std::string_view name) const { return scene_resolver_ && bool(scene_resolver_(name)); }
  // Requests a scene change at the end of this frame.
  void load_scene(std::string_view name);
  bool scene_load_pending() const { return !pending_scene_.empty(); }
  void set_scene_resolver(SceneResolver resolver) { scene_resolver_ = std::move(resolver); }
  // Called when a requested scene is unknown; gets the name, may request another.
  void set_missing_scene_handler(std::function<void(std::string_view)> h) { missing_scene_ = std::move(h); }
  // Called after a scene was built (before its first frame).
  void set_scene_loaded_handler(std::function<void(Scene&)> h) { scene_loaded_ = std::move(h); }

  // Runs one frame that lasted real_delta_us of real time.
  void tick(int64_t real_delta_us);
  // Runs n frames of 1/60 s each (headless runs and tests).
  void run_frames(int n);
  void add_fixed_step_system(FixedStepSystem* system);
  void remove_fixed_step_system(FixedStepSystem* system);
  int max_fixed_steps_per_frame = 8;

  // A component instance kept across scene loads, created on first access.
  template <class T>
  T& single_instance() {
    const std::size_t slot = single_instance_slot<T>();
    if (Component* c = find_single_instance(slot)) return *static_cast<T*>(c);
    Object* o = create_single_instance_object(T::kTypeName);
    auto made = std::make_unique<T>();
    made->hooks_ = Component::template hook_mask<T>();
    T* t = made.get();
    register_single_instance(slot, t);  // before its hooks run, so they may look it up
    o->attach(std::move(made));
    return *t;
  }
  template <class T>
  bool has_single_instance() {
    return find_single_instance(single_instance_slot<T>()) != nullptr;
  }

  // Destroys everything pending now (normally done at the end of each frame).
  void flush_destroyed();
  std::size_t live_object_count() const { return live_objects_; }

 private:
  friend class Object;
  friend class Component;
  friend class Scene;
  friend void destroy(Object*);
  friend void destroy(Component*);

  // Calls a hook; an exception is logged once per component type and hook, never passed on.
  template <class F>
  void invoke(Component& c, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      report_hook_exception(c, hook, e.what());
    } catch (...) {
      report_hook_exception(c, hook, "unknown exception");
    }
  }
  void report_hook_exception(Component& c, const char* hook, const char* what);
  void run_destroy_handlers(Object& o);
  void destroy_object_now(Object& o);
  void destroy_component_now(Component& c);
  void on_component_live(Component& c);
  void on_component_dead(Component& c);
  void run_pending_starts();
  void run_list(int which);
  void compact_lists();
  void fixed_step();
  void unload_active_scene();
  // Each single-instance type gets a slot number the first time it is asked for: a lookup
  // is then an index, not a hash of the type's name (the physics world is asked for often).
  template <class T>
  static std::size_t single_instance_slot() {
    static const std::size_t slot = next_single_instance_slot();
    return slot;
  }
  static std::size_t next_single_instance_slot();
  Component* find_single_instance(std::size_t slot);
  Object* create_single_instance_object(std::string_view name);
  void register_single_instance(std::size_t slot, Component* c);
  void adopt_service(std::size_t slot, std::unique_ptr<RuntimeService> service);

  Time time_;
  Random random_;
  FakeDevice own_device_;
  Device* device_ = nullptr;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<std::unique_ptr<RuntimeService>> services_;  // by slot
  std::vector<RuntimeService*> services_made_;              // in the order they were made
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> scene_;
  std::vector<Component*> lists_[3];  // update, fixed update, late update
  bool lists_dirty_[3] = {false, false, false};
  std::vector<Component*> pending_starts_;
  std::vector<Component*> pending_starts_scratch_;
  std::vector<Weak<Object>> destroy_queue_;
  std::vector<Weak<Component>> component_destroy_queue_;
  std::vector<Weak<Object>> destroy_scratch_;
  std::vector<Weak<Component>> component_destroy_scratch_;
  std::vector<Object*> scratch_objects_;  // activation snapshots (a stack shared by nested walks)
  std::vector<FixedStepSystem*> fixed_systems_;
  std::vector<Weak<Component>> singletons_;  // by slot
  std::string pending_scene_;
  SceneResolver scene_resolver_;
  std::function<void(std::string_view)> missing_scene_;
  std::function<void(Scene&)> scene_loaded_;
  std::size_t live_objects_ = 0;
  int64_t headless_frames_ = 0;
  Runtime* previous_current_ = nullptr;
};

}  // namespace engine

#pragma once
// Base of every behaviour attached to an object. Hooks do nothing by default; the runtime
// only schedules the per-frame hooks a type actually overrides.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/routine.h"
#include "engine/core/weak.h"

namespace engine {

class Object;
class Runtime;
class Time;
class Collider;
struct Collision;
struct RoutineRecord;

// Declares the type name a component is known by in data files and logs.
#define TREADFIRE_COMPONENT(Type) \
 public:                          \
  static constexpr std::string_view kTypeName = #Type; \
  std::string_view type_name() const override { return kTypeName; }

class Component;
void destroy(Component* component);

class Component {
 public:
  enum Hook : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kCollisionStay = 8, kTriggerStay = 16 };

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual std::string_view type_name() const { return "Component"; }

  Object& object() const { return *object_; }
  Runtime& runtime() const;
  Time& time() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool is_active_and_enabled() const { return live_; }
  bool started() const { return started_; }
  // on_create has run (its object has been active once).
  bool created() const { return created_; }
  bool destroy_pending() const { return destroy_pending_; }

  // Lifecycle hooks.
  virtual void on_create() {}   // once, when its object first exists while active
  virtual void on_enable() {}   // every activation, including a spawn from the pool
  virtual void on_start() {}    // once, before the first frame update
  virtual void update() {}
  virtual void fixed_update() {}
  virtual void late_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}  // only if on_create ran

  // Contacts, delivered after the physics step.
  virtual void on_collision_enter(const Collision&) {}
  virtual void on_collision_stay(const Collision&) {}
  virtual void on_collision_exit(const Collision&) {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_stay(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}

  // Routines run until they finish, are stopped, or the object is deactivated. Starting one
  // on an inactive object does nothing (logged).
  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId& id);
  void stop_all_routines();
  bool routine_running(const RoutineId& id) const;

  template <class T>
  Weak<T> weak_self() {
    return Weak<T>(life_, static_cast<T*>(this));
  }

  uint8_t hooks() const { return hooks_; }

  // Which per-frame hooks T overrides, found at compile time; and the contact hooks called
  // every step, which the physics world skips where they would do nothing.
  template <class T>
  static constexpr uint8_t hook_mask() {
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixed_update), void (Component::*)()>) m |= kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::late_update), void (Component::*)()>) m |= kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::on_collision_stay), void (Component::*)(const Collision&)>)
      m |= kCollisionStay;
    if constexpr (!std::is_same_v<decltype(&T::on_trigger_stay), void (Component::*)(Collider&)>) m |= kTriggerStay;
    return m;
  }

 private:
  friend class Object;
  friend class Runtime;
  friend class RoutineScheduler;
  friend class ComponentRegistry;
  friend void destroy(Component*);

  Object* object_ = nullptr;
  LifeTokenPtr life_ = std::make_shared<LifeToken>(LifeToken{this});
  RoutineRecord* routines_ = nullptr;  // intrusive list of running routines
  int list_index_[3] = {-1, -1, -1};   // slots in the runtime's update lists
  uint8_t hooks_ = kUpdate | kFixedUpdate | kLateUpdate | kCollisionStay | kTriggerStay;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool start_pending_ = false;
  bool destroy_pending_ = false;
  bool dying_ = false;
};

}  // namespace engine

/*
 * Small stateless helpers for spawners: draw a template, spawn it from the pool, count a
 * container's tanks and play an animation if it exists.
 */
#include "game/buildings/spawn_tank.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "engine/render/animator.h"

engine::Object* spawn_tank(engine::Runtime& runtime, const std::string& path, engine::Vec2 at, float rotation,
                           engine::Object* parent, TankEnemyAI::StateTank state) {
  engine::Object* tank = runtime.pool().spawn(path, at, rotation);
  if (!tank) return nullptr;
  if (parent) tank->set_parent(parent);
  // Set on every spawn, so the tank takes the caller's behaviour whatever the template holds.
  if (auto* ai = tank->get_component<TankEnemyAI>()) ai->set_state(state);
  return tank;
}

const engine::AssetPath* pick_template(engine::Runtime& runtime, const std::vector<engine::AssetPath>& list) {
  if (list.empty()) return nullptr;
  // Points into the caller's list, so it is valid only while that list is unchanged.
  return &list[std::size_t(runtime.random().range(0, int(list.size())))];
}

int live_children(const engine::Object* container) {
  if (!container) return 0;
  int n = 0;
  // A tank awaiting destruction is still a child but no longer takes up a place under the cap.
  for (std::size_t i = 0; i < container->child_count(); ++i)
    if (!container->child(i)->destroy_pending()) ++n;
  return n;
}

void play_state(engine::Object* object, const char* state) {
  if (!object) return;
  if (auto* animator = object->get_component<engine::Animator>(); animator && animator->has_state(state))
    animator->play(state);
}

/*
 * Switches a building's production on and off by the camera sensor and keeps count of its tanks.
 * Sensor events reach OnStateChanged, which starts the subclass's production() routine or a
 * delayed stop. The subclass calls begin_spawn() when a tank sets out and spawn_one() when it
 * appears, and has_room() relies on that pairing.
 */
#include "game/buildings/producing_building.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/buildings/spawn_tank.h"
#include "game/buildings/to_level_object.h"

void ProducingBuilding::on_create() {
  m_time_create_tank += kStartupBonus;
  engine::Object& o = object();
  engine::Object* tanks = o.find("tanks");
  if (!tanks) tanks = o.scene().create_object("tanks", &o);
  m_parent_tanks = tanks->handle();
  if (engine::Object* sensor = o.find("TestCameraBounds"))
    if (auto* bounds = sensor->get_component<TestCameraBounds>()) m_test_camera_bounds = bounds->weak_self<TestCameraBounds>();
  if (engine::Object* enemy = ToLevelObject::get_layer_in_level(o.scene(), "Enemy")) m_enemy_layer_to_level_object = enemy->handle();
}

void ProducingBuilding::on_enable() {
  // Zero means not subscribed, so enabling twice adds no second callback.
  if (auto* bounds = m_test_camera_bounds.get(); bounds && subscription_ == 0)
    subscription_ = bounds->DelegateStateChanged.add([this](TestCameraBounds::State s) { OnStateChanged(s); });
}

void ProducingBuilding::on_disable() {
  // The callback holds this component's bare pointer, so it must not outlive the subscription.
  if (auto* bounds = m_test_camera_bounds.get()) bounds->DelegateStateChanged.remove(subscription_);
  subscription_ = 0;
  pending_ = 0;
  // Unloading the scene takes everything with it; only a death hands the tanks over.
  engine::Object* tanks = m_parent_tanks.get();
  engine::Object* enemy = m_enemy_layer_to_level_object.get();
  if (object().destroy_pending() || !tanks || !enemy || enemy->destroy_pending()) return;
  // Copied first, because moving a tank to another parent changes the child list being walked.
  std::vector<engine::Object*> survivors;
  for (std::size_t i = 0; i < tanks->child_count(); ++i) survivors.push_back(tanks->child(i));
  for (engine::Object* tank : survivors) tank->set_parent(enemy);
}

void ProducingBuilding::OnStateChanged(TestCameraBounds::State state) {
  if (state == TestCameraBounds::State::ENTER) {
    // Also cancels a stop_later() still waiting, so a camera that returns within 10 s does not
    // have its new production cut off.
    stop_everything();
    production_ = start_routine(production());
  } else {
    start_routine(stop_later());
  }
}

engine::Routine ProducingBuilding::stop_later() {
  co_await engine::wait_seconds(kStopDelay);
  stop_everything();
}

void ProducingBuilding::stop_everything() {
  stop_all_routines();
  pending_ = 0;  // the spawns under way end with the routines
}

int ProducingBuilding::live_tanks() const { return live_children(m_parent_tanks.get()); }

void ProducingBuilding::spawn_one(engine::Vec2 at) {
  // The tank stops being pending here and counts as a child of "tanks" once spawned. With a cap of
  // 4, three live and one pending tank leave no room.
  if (pending_ > 0) --pending_;
  const engine::AssetPath* path = pick_template(runtime(), m_list_create_tank);
  if (!path) return;
  spawn_tank(runtime(), path->path, at, object().rotation(), m_parent_tanks.get(), m_state_tank);
}

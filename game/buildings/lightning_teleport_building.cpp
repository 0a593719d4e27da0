/*
 * Plays bolts at random on the animators below the tower. on_start gathers them, and one endless
 * routine, started on each enabling, walks the list.
 */
#include "game/buildings/lightning_teleport_building.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/animator.h"

void LightningTeleportBuilding::on_enable() {
  // Ends the loop of an earlier enabling, so that two never run side by side.
  stop_all_routines();
  start_routine(lightning());
}

void LightningTeleportBuilding::on_start() {
  std::vector<engine::Animator*> found;
  for (std::size_t i = 0; i < object().child_count(); ++i) object().child(i)->get_components_in_children(found, true);
  m_animators.clear();
  for (auto* a : found) m_animators.push_back(a->weak_self<engine::Animator>());
}

engine::Routine LightningTeleportBuilding::lightning() {
  co_await engine::wait_seconds(kFirstWait);
  while (true) {
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
      // Ten animators make a pass of 10 x 0.2 + 1 = 3 s with about two bolts.
      if (runtime().random().value() < kChance)
        if (auto* a = m_animators[i].get()) a->play("lightning_3");
      co_await engine::wait_seconds(kStepWait);
    }
    co_await engine::wait_seconds(kPassWait);
    if (m_animators.empty()) co_await engine::next_frame();
  }
}

/*
 * Keeps one pooled point per detected object and moves it every frame. While the radar is on,
 * update finds the player's tank, queries physics around it, matches the hits against
 * m_list_marks, drops the marks not seen again and places the rest. It waits for on_start, which
 * looks up the face, its size and the level.
 */
#include "game/missions/radar_system.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_events.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/damage/part_lookup.h"

void RadarSystem::on_start() {
  started_ = true;
  // The face: the first image below; square, on its smaller side.
  for (std::size_t i = 0; i < object().child_count() && !m_image_radar; ++i)
    m_image_radar = weak_of(object().child(i)->get_component_in_children<engine::Image>(true));
  if (engine::Image* face = m_image_radar.get()) {
    if (auto* rt = face->object().get_component<engine::RectTransform>()) {
      engine::Vec2 size = rt->size;
      // A face whose anchors differ stretches with its parent, so this object's own size is used
      // instead. A size of 200 by 160 gives a radar of 160 by 160.
      if (rt->anchor_min != rt->anchor_max)
        if (auto* own = object().get_component<engine::RectTransform>()) size = own->size;
      m_image_radar_width = m_image_radar_height = std::min(size.x, size.y);
    }
  }
  if (engine::Object* level = object().scene().find_with_tag("Level")) m_level = level->handle();
  runtime().pool().preload(kPointTemplate, 8);
  // Only a stored value of 0 or less turns the radar off; a missing key leaves it on.
  if (SaveLoadManager::HasKey(save_keys::kRadarOn) && SaveLoadManager::GetInt(save_keys::kRadarOn) <= 0) RadarEnabled(false);
}

void RadarSystem::on_enable() { runtime().messenger().add_listener(GameEvents::Radar, this, &RadarSystem::RadarEnabled); }
void RadarSystem::on_disable() {
  runtime().messenger().remove_listener(GameEvents::Radar, this, &RadarSystem::RadarEnabled);
}

void RadarSystem::RadarEnabled(bool value) {
  m_is_radar_off = !value;
  if (engine::Image* face = m_image_radar.get()) face->object().set_active(value);
  // The points must go back to the pool here, because update returns early while the radar is off
  // and would leave them in the list.
  if (!value) clear_marks();
}

// Reuses the cached tank while it exists and still has a parent. Otherwise it takes the first
// child tagged "Player" under the level's "Player" object and caches it; the result is null when
// the level, that object or such a child is missing.
engine::Object* RadarSystem::player_tank() {
  if (engine::Object* p = m_player.get(); p && p->parent()) return p;
  m_player = {};
  engine::Object* level = m_level.get();
  engine::Object* players = level ? level->find("Player") : nullptr;
  if (!players) return nullptr;
  for (std::size_t i = 0; i < players->child_count(); ++i)
    if (players->child(i)->compare_tag("Player")) {
      m_player = players->child(i)->handle();
      return players->child(i);
    }
  return nullptr;
}

void RadarSystem::remove_mark(std::size_t i) {
  // The point is despawned before its entry goes, since the entry holds the handle to it. Erasing
  // shifts later entries down, so callers that remove several marks walk from the back.
  if (engine::Object* p = m_list_marks[i].m_point.get()) runtime().pool().despawn(p);
  m_list_marks.erase(m_list_marks.begin() + std::ptrdiff_t(i));
}

void RadarSystem::clear_marks() {
  // Testing before decrementing lets the unsigned index reach 0 without wrapping: three marks are
  // removed as 2, 1, 0.
  for (std::size_t i = m_list_marks.size(); i-- > 0;) remove_mark(i);
}

void RadarSystem::update() {
  if (m_is_radar_off || !started_) return;
  engine::Object* tank = player_tank();
  engine::Image* face = m_image_radar.get();
  // No tank (not built yet, or destroyed): nothing to show around.
  if (!tank || !tank->active_in_hierarchy() || !face) {
    clear_marks();
    return;
  }
  // Each mark is presumed stale until the query below finds its object again.
  for (auto& m : m_list_marks) m.m_is_remove = true;

  const engine::Vec2 centre = tank->position().xy();
  static const int enemy = engine::layer_index("Enemy"), bounds = engine::layer_index("Bounds");
  found_.clear();
  engine::physics(runtime()).overlap_circle(centre, m_find_radius, engine::layer_bit(enemy) | engine::layer_bit(bounds), found_);
  for (engine::Collider* c : found_) {
    engine::Object& o = c->object();
    // The cameras' view boxes live on "Bounds" too; only solid things there are marks.
    if (o.layer() == bounds && c->is_trigger()) continue;
    // The overlap can report a collider that only reaches into the circle, so the object's own
    // position is measured as well; this keeps points inside the face.
    if (!o.active_in_hierarchy() || engine::distance(o.position().xy(), centre) > m_find_radius) continue;
    // An object with several colliders can turn up more than once in found_. The later hits find
    // the mark added by the first, so it still gets one point.
    auto it = std::find_if(m_list_marks.begin(), m_list_marks.end(), [&](const MarkRadar& m) { return m.m_enemy.get() == &o; });
    if (it != m_list_marks.end()) {
      it->m_is_remove = false;
      continue;
    }
    // Parented to the face, so the points are hidden with it and the local positions set below are
    // relative to it.
    engine::Object* point = runtime().pool().spawn(kPointTemplate, object().position(), object().rotation(), &face->object());
    if (point) m_list_marks.push_back({point->handle(), o.handle(), false});
  }
  for (std::size_t i = m_list_marks.size(); i-- > 0;) {
    engine::Object* e = m_list_marks[i].m_enemy.get();
    if (m_list_marks[i].m_is_remove || !e || !e->active_in_hierarchy()) remove_mark(i);
  }
  // The range maps to the face's half size less a few pixels.
  const float half = m_image_radar_width * 0.5f - kEdgePixels;
  for (auto& m : m_list_marks) {
    engine::Object* point = m.m_point.get();
    engine::Object* e = m.m_enemy.get();
    if (!point || !e) continue;
    const engine::Vec2 d = e->position().xy() - centre;
    // With a face 110 wide, half is 50; at the default radius of 20, an enemy 10 units to the
    // right lands at x = 25.
    point->set_local_position({half * d.x / m_find_radius, half * d.y / m_find_radius, 0});
  }
}

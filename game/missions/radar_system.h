#pragma once
// The small square radar of a one-player level: a red point for every enemy (and every solid
// object on the "Bounds" layer) within m_find_radius of player 1's tank, placed on the face in
// proportion to its offset. Switched on and off by "Radar"; starts as "RADAR_ON" says.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Camera;
class Collider;
class Image;
class Object;
}  // namespace engine

struct MarkRadar {
  engine::Weak<engine::Object> m_point;
  engine::Weak<engine::Object> m_enemy;
  bool m_is_remove = false;
};

class RadarSystem : public engine::Component {
  TREADFIRE_COMPONENT(RadarSystem)
 public:
  static constexpr const char* kPointTemplate = "Prefabs/PointRed";
  static constexpr float kEdgePixels = 5;

  engine::Weak<engine::Object> m_level;
  engine::Weak<engine::Object> m_player;
  engine::Weak<engine::Image> m_image_radar;
  float m_image_radar_width = 0;
  float m_image_radar_height = 0;
  float m_find_radius = 20;
  std::vector<MarkRadar> m_list_marks;
  bool m_is_radar_off = false;

  static void fields(engine::Fields<RadarSystem>& f) { f.add("m_find_radius", &RadarSystem::m_find_radius); }

  void RadarEnabled(bool value);

  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

 private:
  engine::Object* player_tank();
  void remove_mark(std::size_t i);
  void clear_marks();
  std::vector<engine::Collider*> found_;
  bool started_ = false;
};

#pragma once
// The checkers a mission adds to the "Level" object. Each polls its container slowly and
// broadcasts "NextLevel" once when nothing is left (the boss checker: 8 s after the boss
// fell). Only direct children of "Enemy" and "Building" count.
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

// Shared by the two checkers that count enemies: the arrow towards the last few (1 to 3)
// enemies when they are off screen.
class EnemyCountChecker : public engine::Component {
 public:
  static constexpr const char* kArrowTemplate = "Prefabs/Arrow";
  static constexpr float kNearCamera = 10;

  int m_count_enemy = 10;
  float m_time_check_all_enemy_destroy = 5.0f;
  engine::Weak<engine::Object> m_enemy_transform;
  engine::Weak<engine::Object> target;
  engine::Weak<engine::Object> arrow;
  bool m_is_activate = false;
  engine::Weak<engine::Camera> m_camera;

  void update() override;

 protected:
  // Finds the containers and the camera, makes the hidden arrow.
  void prepare();
  // The arrow's target once "Enemy" is empty; none by default.
  virtual engine::Object* fallback_target() { return nullptr; }
  void show_arrow(bool show);
};

class TargetKillAllEnemy : public EnemyCountChecker {
  TREADFIRE_COMPONENT(TargetKillAllEnemy)
 public:
  void on_start() override;

 private:
  engine::Routine check();
};

class TargetDestroyAllBuilding : public engine::Component {
  TREADFIRE_COMPONENT(TargetDestroyAllBuilding)
 public:
  int m_count_building = 0;
  float m_time_check_all_building_destroy = 6.0f;
  engine::Weak<engine::Object> m_building_transform;

  void on_create() override;

 private:
  engine::Routine check();
};

class TargetKillEnemyAndBuilding : public EnemyCountChecker {
  TREADFIRE_COMPONENT(TargetKillEnemyAndBuilding)
 public:
  int m_count_building = 0;
  engine::Weak<engine::Object> m_building_transform;

  void on_start() override;

 protected:
  engine::Object* fallback_target() override;

 private:
  engine::Routine check();
};

class TragetKillTheBoss : public engine::Component {
  TREADFIRE_COMPONENT(TragetKillTheBoss)
 public:
  float m_time_check_all_boss_destroy = 8.0f;

  void BossDestroy();

  void on_enable() override;
  void on_disable() override;

 private:
  engine::Routine complete();
};

// Targets still standing in a container: its direct children that are not being destroyed.
int standing_targets(const engine::Object* container);

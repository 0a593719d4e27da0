#pragma once
// The mission of a level, on the "Level" object: which checker watches it, the text the
// briefing shows, the level's music, and the switch to "mission complete" on "NextLevel".
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

class MainTargetLevel : public engine::Component {
  TREADFIRE_COMPONENT(MainTargetLevel)
 public:
  enum class TargetLevel : int {
    KILL_ALL_ENEMY = 0,
    DESTROY_ENEMY_BUILDINGS = 1,
    PROTECT_ALL_CIVILIANS = 2,
    GET_CIVILIANS_HOME = 3,
    PROTECT_BUILDINGS = 4,
    KILL_THE_BOSS = 5,
    KILL_ENEMY_AND_DESTROY_BUILDINGS = 6,
  };

  TargetLevel m_target_level = TargetLevel::KILL_ALL_ENEMY;
  std::string m_text_brifing;
  std::string m_music = "Monolith";

  static void fields(engine::Fields<MainTargetLevel>& f);

  const std::string& TextBrifing() const { return m_text_brifing; }
  void mission_complete();

  void on_create() override;
  void on_start() override;
  void on_destroy() override;
};

// The text-table key of a target's mission text; empty for the targets without a checker.
struct MissionText {
  const char* key;
};
MissionText mission_text(MainTargetLevel::TargetLevel target);

TREADFIRE_ENUM_NAMES(MainTargetLevel::TargetLevel, {"KILL_ALL_ENEMY", MainTargetLevel::TargetLevel::KILL_ALL_ENEMY},
                     {"DESTROY_ENEMY_BUILDINGS", MainTargetLevel::TargetLevel::DESTROY_ENEMY_BUILDINGS},
                     {"PROTECT_ALL_CIVILIANS", MainTargetLevel::TargetLevel::PROTECT_ALL_CIVILIANS},
                     {"GET_CIVILIANS_HOME", MainTargetLevel::TargetLevel::GET_CIVILIANS_HOME},
                     {"PROTECT_BUILDINGS", MainTargetLevel::TargetLevel::PROTECT_BUILDINGS},
                     {"KILL_THE_BOSS", MainTargetLevel::TargetLevel::KILL_THE_BOSS},
                     {"KILL_ENEMY_AND_DESTROY_BUILDINGS", MainTargetLevel::TargetLevel::KILL_ENEMY_AND_DESTROY_BUILDINGS})

#pragma once
// Runs one level from briefing to result: picks the one- or two-player interface, shows the
// briefing, answers the pause and back keys, counts down respawns (two players), opens the
// game-over panel and sells or grants continues, records progress when the mission is
// accomplished and leaves the level behind a screen fade.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine
class FadeImage;
class PanelPause;
class PanelGameOver;
class ManagerMoney;
class TextBrifingManager;
class MainTargetLevel;
class PlayerStatsScript;

class LevelManager : public engine::Component {
  TREADFIRE_COMPONENT(LevelManager)
 public:
  static constexpr int kRespawnSeconds = 20;

  engine::Weak<FadeImage> m_fade_image;
  engine::Weak<engine::Button> m_button_pause;
  engine::Weak<PanelPause> m_panel_pause;
  engine::Weak<PanelGameOver> m_panel_game_over;
  engine::Weak<ManagerMoney> m_manager_money;
  engine::Weak<TextBrifingManager> m_text_brifing_manager;
  engine::Weak<MainTargetLevel> m_main_target_level;
  int m_money_for_life = 1000;
  engine::Weak<engine::Object> m_camera_control_1;
  engine::Weak<engine::Object> m_camera_control_2;
  bool m_is_dead_player_1 = false;
  bool m_is_dead_player_2 = false;
  engine::Weak<engine::Text> m_text_restart_life_1;
  engine::Weak<engine::Text> m_text_restart_life_2;
  std::vector<engine::Weak<PlayerStatsScript>> m_players;
  float m_time_escape = 1.2f;
  float m_stop_escape = 0;

  static void fields(engine::Fields<LevelManager>& f) {
    f.add("m_money_for_life", &LevelManager::m_money_for_life).add("m_time_escape", &LevelManager::m_time_escape);
  }

  void DestroyPlayer();
  void DestroyPlayerTwo();
  void RestartLife();
  void RestartLifeTwo();
  void BuyLifeForMoney();
  void FreeLife();
  void NextLevel();
  void LoadGameOver();
  void Replay();
  void OpenPause();

  void on_create() override;
  void on_start() override;
  void update() override;
  void on_destroy() override;

 private:
  struct Player {
    const char* name;
    bool* dead;
    engine::Weak<engine::Text>* text;
    engine::RoutineId countdown;
  };
  engine::Routine respawn_countdown(int player);
  engine::Routine game_over();
  engine::Routine level_exit();
  void player_died(int player);
  void restart(int player);
  void show_briefing();
  int balance() const;
  void charge(int amount);
  void leave_to(std::string scene);
  bool pause_key_pressed() const;
  Player players_[2];
  engine::RoutineId game_over_{};
  bool completed_ = false;
  bool leaving_ = false;
};

#pragma once
// A level started as a player starts it (the briefing sent away), with helpers to reach its
// controller and panels and to count broadcasts.
#include <gtest/gtest.h>

#include <string>

#include "engine/events/messenger.h"
#include "engine/store/key_value_store.h"
#include "game/core/constants.h"
#include "game/hud/manager_money.h"
#include "game/level_flow/level_manager.h"
#include "game/level_flow/text_brifing_manager.h"
#include "game/panels/panel_game_over.h"
#include "game/panels/panel_pause.h"
#include "support/scenario.h"

namespace flowtest {

struct LevelFlow : ::testing::Test {
  test::Scenario game;
  engine::Runtime& rt() { return game.runtime(); }

  // Loads a level (the small test level unless told); two players when asked.
  void start(bool two_players = false, int money = 0, const std::string& level = "level_test") {
    Dravo::Constants::is_two_player = two_players;
    if (money) engine::global_store().set_int("MONEY", money);
    ASSERT_TRUE(game.load_level(level));
  }
  std::string canvas() const { return Dravo::Constants::is_two_player ? "Interface/CanvasTwo/" : "Interface/Canvas/"; }
  LevelManager* manager() { return game.find("Interface")->get_component<LevelManager>(); }
  template <class T>
  T* at(const std::string& path) {
    engine::Object* o = game.find(canvas() + path);
    return o ? o->get_component<T>() : nullptr;
  }
  PanelGameOver* game_over() { return at<PanelGameOver>("PanelGameOver"); }
  PanelPause* pause() { return at<PanelPause>("PanelPause"); }
  TextBrifingManager* briefing() { return at<TextBrifingManager>("PanelText"); }
  int money() { return at<ManagerMoney>("Money")->Money(); }
  int64_t count(std::string_view event) { return rt().messenger().broadcast_count(event); }
  void click(const std::string& path) {
    engine::Object* o = game.find(canvas() + path);
    ASSERT_NE(o, nullptr) << path;
    test::Scenario::submit(o);
  }
  void tap(const std::string& button) {
    game.press(button);
    game.step();
    game.release(button);
    game.step();
  }
  float time_scale() { return rt().time().time_scale(); }
};

}  // namespace flowtest

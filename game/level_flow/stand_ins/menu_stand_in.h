#pragma once
// A plain "menu" until the real menus exist: one or two players, into the shop with the
// highest open level as the next scene.
#include "engine/core/component.h"

class MenuStandIn : public engine::Component {
  TREADFIRE_COMPONENT(MenuStandIn)
 public:
  void on_start() override;

  // The highest level the player may start that exists ("level_1" at least).
  static std::string level_to_play(engine::Runtime& runtime);

 private:
  void play(bool two_players);
  bool leaving_ = false;
};

#pragma once
// A plain "tank_shop" until the real shop exists: shows the level to come and the purse, and
// starts the held next scene (or goes back where the shop was entered from).
#include "engine/core/component.h"

class TankShopStandIn : public engine::Component {
  TREADFIRE_COMPONENT(TankShopStandIn)
 public:
  void on_start() override;
  void update() override;

 private:
  void leave(bool to_battle);
  bool leaving_ = false;
};

#pragma once
// Placed in the first scene: shortly after start it creates the analytics reporter.
#include "engine/core/component.h"

class AnalyticsStarter : public engine::Component {
  TREADFIRE_COMPONENT(AnalyticsStarter)
 public:
  void on_start() override;

 private:
  engine::Routine start_later();
};

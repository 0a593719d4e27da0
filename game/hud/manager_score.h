#pragma once
// The score counter of a level: adds every score gain to the total and to the level's score;
// the total is stored when the level ends. It is not shown in the level.
#include <cstdint>

#include "engine/core/component.h"

class ManagerScore : public engine::Component {
  TREADFIRE_COMPONENT(ManagerScore)
 public:
  int64_t m_score = 0;

  void AddScore(int s);  // "pl1_sc"
  void load();
  void save();

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override { save(); }
};

#pragma once
// The score (and optionally the kill) an object is worth when it is destroyed.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

class ScoreThrowValue : public engine::Component {
  TREADFIRE_COMPONENT(ScoreThrowValue)
 public:
  std::string m_name = "pl1";
  int m_score = 1;
  bool m_is_kill = false;

  // Broadcasts m_name + "_sc" with m_score, and "kill" for kills.
  void TrowScore();

  static void fields(engine::Fields<ScoreThrowValue>& f) {
    f.add("m_name", &ScoreThrowValue::m_name)
        .add("m_score", &ScoreThrowValue::m_score)
        .add("m_is_kill", &ScoreThrowValue::m_is_kill);
  }
};

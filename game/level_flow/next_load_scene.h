#pragma once
// Carries the level to start through the tank shop: the menu's level choice and the result
// screen's "next" write it, the shop reads it when the player leaves for battle. One per run.
#include <string>

#include "engine/core/component.h"

namespace engine {
class Runtime;
}

class NextLoadScene : public engine::Component {
  TREADFIRE_COMPONENT(NextLoadScene)
 public:
  static NextLoadScene& instance(engine::Runtime& runtime);

  std::string m_next_scene = "level_1";
  std::string m_prev_scene = "menu";

  const std::string& NextScene() const { return m_next_scene; }
  void set_NextScene(std::string scene) { m_next_scene = std::move(scene); }
  const std::string& PrevScene() const { return m_prev_scene; }
  void set_PrevScene(std::string scene) { m_prev_scene = std::move(scene); }
};

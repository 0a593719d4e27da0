#pragma once
// Loads a scene when the button on its object is clicked (the title screen's "Play" until the
// menus exist). The change happens at the end of the frame, like every scene change.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/events/callback_list.h"

class SceneButton : public engine::Component {
  TREADFIRE_COMPONENT(SceneButton)
 public:
  std::string m_scene = "level_1";

  static void fields(engine::Fields<SceneButton>& f) { f.add("m_scene", &SceneButton::m_scene, engine::ResourceKind::Scene); }

  void on_enable() override;
  void on_disable() override;

 private:
  engine::CallbackId click_{};
  bool listening_ = false;
};

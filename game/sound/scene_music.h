#pragma once
// Asks the sound manager for a scene's music track when the scene starts. Music always goes
// through the manager, so a scene never brings a second player of its own that would play
// on top of the track carried over from the previous scene.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

class SceneMusic : public engine::Component {
  TREADFIRE_COMPONENT(SceneMusic)
 public:
  std::string m_music = "menu";
  bool m_loop = true;

  static void fields(engine::Fields<SceneMusic>& f) {
    f.add("m_music", &SceneMusic::m_music, engine::ResourceKind::Music).add("m_loop", &SceneMusic::m_loop);
  }

  void on_start() override;
};

#pragma once
// Cycles groups of scene objects frame by frame: the groups set in the scene, then every
// object tagged "anim_1", "anim_2", "anim_3"; one group shown at a time for TimePerLayer.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Object;
}

class LayerAnimation : public engine::Component {
  TREADFIRE_COMPONENT(LayerAnimation)
 public:
  using Group = std::vector<engine::Weak<engine::Object>>;

  float TimePerLayer = 0.5f;
  std::vector<std::vector<std::string>> m_groups;  // groups set in the scene: object paths from the roots
  std::vector<Group> layer_list;
  int curr_pos = 0;
  int last_pos = 1;

  static void fields(engine::Fields<LayerAnimation>& f) {
    f.add("TimePerLayer", &LayerAnimation::TimePerLayer).add("layer_list", &LayerAnimation::m_groups);
  }

  void on_start() override;

 private:
  engine::Routine run();
  static void set_group(const Group& g, bool active);
};

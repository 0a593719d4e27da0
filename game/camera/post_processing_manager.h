#pragma once
// The player's post-processing setting: a stored "POST_PROC" of 0 or less switches the
// camera's effect off when the level starts; a missing key (or 1) leaves it on.
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class PostProcessing;
}

class PostProcessingManager : public engine::Component {
  TREADFIRE_COMPONENT(PostProcessingManager)
 public:
  engine::Weak<engine::PostProcessing> m_post_processing_behavior;

  void on_create() override;
  void on_start() override;
};

#pragma once
// Brings a level's liquids to life: every tile sprite of the map named "..._f0" steps through
// its frames "..._f1", "..._f2", ... (water ripples, acid bubbles, lava crust, drifting void).
// Placed once per map; it finds the tile layers itself.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class TileGridRenderer;
}

class TileAnimator : public engine::Component {
  TREADFIRE_COMPONENT(TileAnimator)
 public:
  int m_frames = 8;
  float m_frame_time = 0.3f;

  void on_start() override;
  void update() override;

  static void fields(engine::Fields<TileAnimator>& f) {
    f.add("m_frames", &TileAnimator::m_frames).add("m_frame_time", &TileAnimator::m_frame_time);
  }

 private:
  struct Animated {
    engine::Weak<engine::TileGridRenderer> grid;
    std::size_t entry;
    std::string stem;  // the sprite path without its frame number
  };
  std::vector<Animated> animated_;
  int shown_ = 0;
};

#pragma once
// The built-in automated player (`--autoplay`): plays the level as one or two people would,
// through the virtual input only. A level designer's tool and the campaign test's player.
#include <memory>
#include <vector>

#include "engine/core/weak.h"

namespace engine {
class Runtime;
}
class TextBrifingManager;

namespace autoplay {

class Autoplayer;
class LevelView;

class Autoplay {
 public:
  explicit Autoplay(int players);
  ~Autoplay();
  // Called once per frame before the runtime ticks: sets the input for this frame.
  void apply(engine::Runtime& runtime);

 private:
  std::unique_ptr<LevelView> level_;
  std::vector<std::unique_ptr<Autoplayer>> players_;
  // The level's briefing panel is up (what the screen shows).
  bool briefing_shown(engine::Runtime& runtime);

  engine::Weak<TextBrifingManager> briefing_;
  int submit_frames_ = 0;
};

}  // namespace autoplay

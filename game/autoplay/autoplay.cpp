#include "game/autoplay/autoplay.h"

#include "engine/core/runtime.h"
#include "engine/input/virtual_input.h"
#include "game/autoplay/autoplayer.h"
#include "game/autoplay/level_view.h"

namespace autoplay {

Autoplay::Autoplay(int players) : level_(std::make_unique<LevelView>()) {
  for (int p = 1; p <= (players >= 2 ? 2 : 1); ++p) players_.push_back(std::make_unique<Autoplayer>(p));
}

Autoplay::~Autoplay() = default;

void Autoplay::apply(engine::Runtime& runtime) {
  engine::VirtualInput& input = runtime.input();
  // A panel stops the game (the briefing first of all): read it, then press its default button.
  if (runtime.time().time_scale() <= 0) {
    for (auto& p : players_) p->release(input);
    ++submit_frames_;
    input.set_button("Submit", submit_frames_ % 40 == 30, engine::input_source::kPlayback);
    return;
  }
  submit_frames_ = 0;
  input.set_button("Submit", false, engine::input_source::kPlayback);
  level_->refresh(runtime);
  for (auto& p : players_) p->update(runtime, *level_);
}

}  // namespace autoplay

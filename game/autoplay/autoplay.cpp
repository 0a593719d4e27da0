#include "game/autoplay/autoplay.h"

#include "engine/core/runtime.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/virtual_input.h"
#include "game/autoplay/autoplayer.h"
#include "game/autoplay/level_view.h"
#include "game/level_flow/text_brifing_manager.h"

namespace autoplay {

Autoplay::Autoplay(int players) : level_(std::make_unique<LevelView>()) {
  for (int p = 1; p <= (players >= 2 ? 2 : 1); ++p) players_.push_back(std::make_unique<Autoplayer>(p));
}

Autoplay::~Autoplay() = default;

bool Autoplay::briefing_shown(engine::Runtime& runtime) {
  if (!briefing_.get()) {
    engine::Scene& scene = runtime.scene();
    for (std::size_t i = 0; i < scene.root_count() && !briefing_.get(); ++i) {
      std::vector<TextBrifingManager*> all;
      scene.root(i)->get_components_in_children(all);
      if (!all.empty()) briefing_ = all.front()->weak_self<TextBrifingManager>();
    }
  }
  TextBrifingManager* b = briefing_.get();
  return b && b->isActivePanel();
}

void Autoplay::apply(engine::Runtime& runtime) {
  engine::VirtualInput& input = runtime.input();
  // A panel stops the game (the briefing first of all): read it, then press its default button.
  constexpr int kSource = engine::input_source::kPlayback;
  if (runtime.time().time_scale() <= 0) {
    for (auto& p : players_) p->release(input);
    ++submit_frames_;
    // The briefing offers two free boosts: take both, as a person would, then start. Every
    // other panel: its default button.
    int f = submit_frames_;
    float nav_x = 0;
    bool submit = false;
    if (briefing_shown(runtime) && f < 100) {
      // Once the panel has slid in: a first push focuses the start button (a taken boost lets
      // go of the focus), the next one to the right the damage boost, to the left the money
      // boost. Then the start button.
      struct Step {
        int frame;
        float nav_x;
        bool submit;
      };
      static constexpr Step kSteps[] = {{40, 1, false}, {44, 1, false},  {48, 0, true}, {52, 1, false},
                                        {56, -1, false}, {60, 0, true}, {64, 1, false}, {68, 0, true}};
      for (const Step& step : kSteps)
        if (step.frame == f) {
          nav_x = step.nav_x;
          submit = step.submit;
        }
    } else {
      submit = f % 40 == 30;
    }
    input.set_axis("NavigateX", nav_x, kSource);
    input.set_button("Submit", submit, kSource);
    return;
  }
  submit_frames_ = 0;
  input.set_axis("NavigateX", 0, kSource);
  input.set_button("Submit", false, kSource);
  level_->refresh(runtime);
  for (auto& p : players_) p->update(runtime, *level_);
}

}  // namespace autoplay

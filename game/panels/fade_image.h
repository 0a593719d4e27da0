#pragma once
// The full-screen fade every scene change hides behind. It runs in game time: a fade started
// while the game is paused begins once time runs again.
#include <functional>
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Image;
class Runtime;
}  // namespace engine

class FadeImage : public engine::Component {
  TREADFIRE_COMPONENT(FadeImage)
 public:
  using CallBack = std::function<void()>;

  engine::Weak<engine::Image> m_image;  // on the same object; hidden on creation
  CallBack m_callback;                  // called when the running fade has finished
  float m_alpha_fade = 1;               // opacity of the fully faded screen
  float m_time_fade = 1;                // seconds of game time

  static void fields(engine::Fields<FadeImage>& f) {
    f.add("m_alpha_fade", &FadeImage::m_alpha_fade).add("m_time_fade", &FadeImage::m_time_fade);
  }

  float AlphaFade() const { return m_alpha_fade; }
  void set_AlphaFade(float value);  // clamped to 0..1

  // Shows the image at once, fully opaque.
  void Black();
  // Forgets any callback, stops a running fade and fades in (show) or out.
  void SetFade(bool show);
  void SetFade(bool show, CallBack c);
  bool is_fading() const { return routine_running(fade_); }

  void on_create() override;

 private:
  engine::Image* image();
  engine::RoutineId fade_{};
};

// A screen opens from black. Each helper here does without the fade where a scene has none.
void fade_in_from_black(FadeImage* fade);
// Covers the screen, then runs `then`.
void fade_to_black_then(FadeImage* fade, FadeImage::CallBack then);
// Leaves for `scene` behind the fade.
void fade_to_black_then_load(FadeImage* fade, engine::Runtime& runtime, std::string scene);

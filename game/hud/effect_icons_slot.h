#pragma once
// One slot of the effect icon row: the effect's sprite, a green overlay that empties as the
// effect's time runs out, then a one-second fade. An empty name means the slot is free.
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/weak.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ConcreteEffectIcon : public engine::Component {
  TREADFIRE_COMPONENT(ConcreteEffectIcon)
 public:
  static constexpr float TIME_ITER = 0.2f;

  engine::Weak<engine::Image> m_image;        // own Image
  engine::Weak<engine::Image> m_green_image;  // child "Green"
  engine::Weak<engine::Text> m_time_text;     // optional child "Time": seconds left
  std::string m_name_effect;
  float m_max_time_hide = 1;
  float m_curr_time = 0;

  bool is_free() const { return m_name_effect.empty(); }
  void show(std::string name, std::string sprite);
  // Restarts the countdown over `time` seconds.
  void start_hide_icon(float time);
  // Frees the slot; a running countdown ends at its next step and fades out.
  void clear_all();

  float alpha() const;
  float green_fill() const;
  bool green_shown() const;

  void on_enable() override;

 private:
  void find_parts();
  void reset_bar();  // the green bar hidden, no time shown
  engine::Routine countdown();
  engine::Routine fade_out();
  void set_alpha(float a);
  void show_time_left();

  bool parts_found_ = false;
};

// "42", "1:05", "30:00": the time left as the overlay's label shows it.
std::string effect_time_label(float seconds_left);

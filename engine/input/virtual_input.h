#pragma once
// Virtual axes and buttons by name, fed by any source (keyboard, touch sticks, game
// controllers, a played-back input file). Buttons report the frame they go down and the
// frame they are let go.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime_service.h"

namespace engine {

// Source indices of set_axis / set_button, so that touch, keys and the mouse combine
// instead of overwriting each other (0 is for scripts and played-back input).
namespace input_source {
inline constexpr int kDefault = 0;
inline constexpr int kTouch = 1;
inline constexpr int kKeyboard = 2;
inline constexpr int kMouse = 3;
inline constexpr int kController = 4;
inline constexpr int kPlayback = 5;  // --input files and test scenarios
inline constexpr int kCount = 6;
}  // namespace input_source

class VirtualInput final : public RuntimeService {
 public:
  // Called by the runtime at the start of each frame: edges of the last frame are cleared
  // and values set since then take effect.
  void begin_frame(int64_t frame) override;

  // Sources set values; several sources may drive one name (the largest magnitude wins).
  void set_axis(std::string_view name, float value, int source = 0);
  void set_button(std::string_view name, bool down, int source = 0);
  // Marks an axis as held by a source (a stick being pushed, a key of the axis pressed), so
  // that the axis goes down and up like a button: get_button, get_button_down and
  // get_button_up on its name report it. An axis never marked keeps them false.
  void set_axis_held(std::string_view name, bool held, int source = 0);
  // Forgets a name entirely (an on-screen button that is removed). Unknown names do nothing.
  void remove(std::string_view name);

  float get_axis(std::string_view name) const;
  bool get_button(std::string_view name) const;
  bool get_button_down(std::string_view name) const;
  bool get_button_up(std::string_view name) const;
  bool exists(std::string_view name) const;

  // The pointer (mouse or first finger) in screen pixels, and whether it is pressed.
  Vec2 pointer_position() const { return pointer_; }
  bool pointer_down() const { return pointer_down_; }
  bool pointer_pressed_this_frame() const { return pointer_pressed_frame_ == frame_; }
  void set_pointer(Vec2 screen_position, bool down);

  // The device the player touched last (an input_source value: kTouch, kKeyboard, kMouse,
  // kController), noted by the platform as its events arrive, so that touch-only controls
  // can step aside for keys, mouse and pads. kNoDevice until something is noted (headless
  // runs and tests), where the touch controls stay shown.
  static constexpr int kNoDevice = -1;
  void note_device(int source, double real_seconds);
  int last_device() const { return last_device_; }
  double last_touch_seconds() const { return last_touch_seconds_; }
  // A phone or tablet: touch is the main input, so its controls stay up while it is in use.
  void set_touch_first(bool touch_first) { touch_first_ = touch_first; }
  bool touch_first() const { return touch_first_; }

  // Everything set, for recording (name -> value, buttons as 0/1).
  void snapshot(std::vector<std::pair<std::string, float>>& out) const;
  void clear();

 private:
  struct Channel {
    float sources[input_source::kCount] = {};
    float value = 0;
    bool is_button = false;
    bool uses_hold = false;     // an axis whose holding is reported (set_axis_held)
    uint8_t held_sources = 0;   // bit per source
    bool held = false;
    int64_t down_frame = -1;
    int64_t up_frame = -1;
  };
  Channel* channel(std::string_view name, bool create);
  const Channel* channel(std::string_view name) const;
  void refresh(Channel& c);

  std::map<std::string, Channel, std::less<>> channels_;
  int64_t frame_ = 0;
  Vec2 pointer_;
  bool pointer_down_ = false;
  bool pointer_pending_ = false;
  int64_t pointer_pressed_frame_ = -1;
  int last_device_ = kNoDevice;
  double last_touch_seconds_ = 0;
  bool touch_first_ = false;
};

}  // namespace engine

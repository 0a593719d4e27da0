#pragma once
// On-screen sticks for phones (the mouse stands in for a finger on desktop). A stick covers
// an area of the screen, its object's rectangle under a canvas (a half of the screen, say):
// a thumb landing anywhere in it puts the stick there, and dragging gives both axes a value
// in -1..1 with a small dead zone; the thumb may drift outside the circle and the area, the
// value stays at length 1 until it lets go. Each stick follows its own finger, so several
// work at once. Values go to VirtualInput from the touch source, so keys still combine.
//
// A short tap that never left the dead zone presses tap_button for one frame with
// VirtualInput's pointer at the tap (tap-to-aim).
#include <cstdint>
#include <string>

#include "engine/assets/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

// A stick's value for a thumb offset, both in pixels: clamped to length 1, zero inside the
// dead zone (a fraction of the radius) and rising from there to 1 at the rim.
Vec2 stick_value(Vec2 offset, float radius, float dead_zone);

class TouchStick : public Graphic, public PointerHandler {
  TREADFIRE_COMPONENT(TouchStick)
 public:
  TouchStick() { color = {1, 1, 1, 0.8f}; }

  std::string horizontal = "Horizontal";
  std::string vertical = "Vertical";
  std::string tap_button;  // "Comm"; empty: taps do nothing
  float radius = 90;        // canvas units: the knob's travel for a full value
  float knob_radius = 40;   // canvas units
  float dead_zone = 0.15f;  // fraction of the radius
  float tap_time = 0.3f;    // seconds of real time
  std::string base_sprite = "Sprites/UI/stick_base";
  std::string knob_sprite = "Sprites/UI/stick_knob";
  Vec2 idle_position{0.3f, 0.35f};  // where the resting stick is drawn, 0..1 of the area
  float idle_alpha = 0.3f;          // 0 hides the resting stick

  static void fields(Fields<TouchStick>& f) {
    f.inherit<Graphic>()
        .add("horizontal", &TouchStick::horizontal)
        .add("vertical", &TouchStick::vertical)
        .add("tap_button", &TouchStick::tap_button)
        .add("radius", &TouchStick::radius)
        .add("knob_radius", &TouchStick::knob_radius)
        .add("dead_zone", &TouchStick::dead_zone)
        .add("tap_time", &TouchStick::tap_time)
        .add("base_sprite", &TouchStick::base_sprite, engine::ResourceKind::Sprite)
        .add("knob_sprite", &TouchStick::knob_sprite, engine::ResourceKind::Sprite)
        .add("idle_position", &TouchStick::idle_position)
        .add("idle_alpha", &TouchStick::idle_alpha);
  }

  bool is_touched() const { return finger_ != kNoFinger; }
  // Screen pixels: where the thumb landed and where the knob is now.
  Vec2 center() const { return center_; }
  Vec2 knob() const { return knob_; }
  Vec2 value() const { return value_; }

  bool pointer_down(const PointerContact& contact) override;
  void pointer_move(const PointerContact& contact) override;
  void pointer_up(const PointerContact& contact, bool over_self) override;

  void update() override;
  void on_disable() override;
  void draw_ui(UiPainter& painter, const UiNode& node) override;

 private:
  static constexpr int64_t kNoFinger = INT64_MIN;
  float radius_pixels(const PointerContact& contact) const;
  void write(Vec2 value, bool held);

  int64_t finger_ = kNoFinger;
  Vec2 center_, knob_, value_;
  float radius_px_ = 1;
  bool left_dead_zone_ = false;
  double down_time_ = 0;
  bool tap_pending_ = false;
  int64_t tap_frame_ = -1;
  Vec2 tap_position_;
};

}  // namespace engine

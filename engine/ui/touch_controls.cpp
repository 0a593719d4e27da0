/*
 * Turns one finger's drag into two virtual axes, and a quick touch that stays in the dead zone
 * into a short button press. pointer_down places the stick and fixes its pixel radius,
 * pointer_move derives knob and value, and pointer_up zeroes the axes and may begin a tap, which
 * update ends on a later frame. Axis values go out through write, and on_disable lets go of what
 * is still held.
 */
#include "engine/ui/touch_controls.h"

#include "engine/core/runtime.h"
#include "engine/input/virtual_input.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

Vec2 stick_value(Vec2 offset, float radius, float dead_zone) {
  // Written as a negated test so that NaN is turned away too; the length below is tested the same
  // way.
  if (!(radius > 0)) return {};
  Vec2 d = offset / radius;
  float len = d.length();
  if (!(len > 0)) return {};
  // The cap of 0.95 keeps the divisor 1 - dz above zero.
  float dz = clampf(std::isnan(dead_zone) ? 0.0f : dead_zone, 0.0f, 0.95f);
  if (len <= dz) return {};
  float clamped = len > 1 ? 1.0f : len;
  // Rescales the length so it starts at 0 on the dead zone's edge and reaches 1 at the rim. With
  // radius 100, dead zone 0.15 and offset (60, 0), len is 0.6 and x becomes (0.6 - 0.15) / 0.85,
  // about 0.53.
  return d * ((clamped - dz) / (1 - dz) / len);
}

float TouchStick::radius_pixels(const PointerContact& contact) const {
  float scale = contact.canvas && contact.ui ? contact.canvas->scale_factor(contact.ui->screen_size()) : 1.0f;
  float ppp = contact.ui ? contact.ui->pixels_per_point() : 1.0f;
  float r = radius * scale;
  return r > 22 * ppp ? r : 22 * ppp;  // never below a fingertip's travel
}

void TouchStick::write(Vec2 v, bool held) {
  value_ = v;
  VirtualInput& input = runtime().input();
  input.set_axis(horizontal, v.x, input_source::kTouch);
  input.set_axis(vertical, v.y, input_source::kTouch);
  input.set_axis_held(horizontal, held, input_source::kTouch);
  input.set_axis_held(vertical, held, input_source::kTouch);
}

bool TouchStick::pointer_down(const PointerContact& contact) {
  if (is_touched()) return false;  // one finger per stick; a second one is swallowed
  finger_ = contact.id;
  center_ = knob_ = contact.position;
  radius_px_ = radius_pixels(contact);
  left_dead_zone_ = false;
  down_time_ = runtime().time().unscaled_time();
  write({}, false);
  return true;
}

void TouchStick::pointer_move(const PointerContact& contact) {
  if (contact.id != finger_) return;
  Vec2 offset = contact.position - center_;
  float len = offset.length();
  knob_ = center_ + (len > radius_px_ ? offset * (radius_px_ / len) : offset);
  Vec2 v = stick_value(offset, radius_px_, dead_zone);
  bool held = v.sqr_length() > 0;
  if (held) left_dead_zone_ = true;
  write(v, held);
}

void TouchStick::pointer_up(const PointerContact& contact, bool) {
  if (contact.id != finger_) return;
  finger_ = kNoFinger;
  write({}, false);
  bool quick = runtime().time().unscaled_time() - down_time_ <= double(tap_time);
  if (!tap_button.empty() && quick && !left_dead_zone_) {
    VirtualInput& input = runtime().input();
    tap_position_ = center_;
    input.set_pointer(tap_position_, true);
    input.set_button(tap_button, true, input_source::kTouch);
    tap_pending_ = true;
    // update may still run in this same frame; the number lets it release the button only on a
    // later one.
    tap_frame_ = runtime().time().frame_count();
  }
}

void TouchStick::update() {
  // A tap holds its button through exactly one frame.
  if (tap_pending_ && runtime().time().frame_count() > tap_frame_) {
    tap_pending_ = false;
    runtime().input().set_button(tap_button, false, input_source::kTouch);
    runtime().input().set_pointer(tap_position_, false);
  }
}

void TouchStick::on_disable() {
  // A thumb resting in the dead zone has a zero value but is still touching, so both are asked. An
  // idle stick leaves the axes alone.
  if (is_touched() || value_.sqr_length() > 0) write({}, false);
  finger_ = kNoFinger;
  if (tap_pending_) {
    tap_pending_ = false;
    runtime().input().set_button(tap_button, false, input_source::kTouch);
  }
}

void TouchStick::draw_ui(UiPainter& painter, const UiNode& node) {
  Color c = final_color(node);
  Vec2 base = center_, knob = knob_;
  float r = radius * painter.scale(), kr = knob_radius * painter.scale();
  if (!is_touched()) {
    if (!(idle_alpha > 0)) return;
    Rect area = painter.to_screen(node.frame.canvas_rect());
    base = knob = area.min + Vec2{area.size().x * idle_position.x, area.size().y * idle_position.y};
    c.a *= idle_alpha;
  }
  if (!(c.a > 0)) return;
  auto sprite = [&](const std::string& path, Vec2 at, float half) {
    const SpriteInfo* s = path.empty() ? nullptr : painter.atlas().find(path);
    if (!s) return;
    painter.screen_rect({at - Vec2{half, half}, at + Vec2{half, half}}, c, s->texture, s->uv);
  };
  // The base reaches half a knob radius past the travel. With radius 90, knob 40 and scale 1 its
  // half size is 110, while a fully pushed knob reaches 130 and overhangs by 20.
  sprite(base_sprite, base, r + kr * 0.5f);
  sprite(knob_sprite, knob, kr);
}

}  // namespace engine

/*
 * Collects values from several sources per name and turns them into one state per frame. Setters
 * write only the raw source values; begin_frame then has refresh combine them and stamp the edges,
 * and the getters read that result. What is set during a frame therefore shows from the next
 * begin_frame on. The pointer differs in that its position and down state change at once, while
 * its press waits for the next frame.
 */
#include "engine/input/virtual_input.h"

#include <cmath>

namespace engine {

// The frame number is stored before the refresh because edges are stamped with it. Old edges need
// no clearing: their stamp no longer equals frame_.
void VirtualInput::begin_frame(int64_t frame) {
  frame_ = frame;
  // Values written between frames take effect now; edges belong to this frame.
  for (auto& [name, c] : channels_) refresh(c);
  if (pointer_pending_) {
    pointer_pending_ = false;
    pointer_pressed_frame_ = frame_;
  }
}

void VirtualInput::refresh(Channel& c) {
  float best = 0;
  for (float v : c.sources)
    if (std::fabs(v) > std::fabs(best)) best = v;
  c.value = best;
  if (!c.is_button && !c.uses_hold) return;
  // An analog value on a button name counts as pressed from 0.5 up.
  bool now = c.is_button ? best >= 0.5f : c.held_sources != 0;
  if (now && !c.held) c.down_frame = frame_;
  if (!now && c.held) c.up_frame = frame_;
  c.held = now;
}

VirtualInput::Channel* VirtualInput::channel(std::string_view name, bool create) {
  auto it = channels_.find(name);
  if (it != channels_.end()) return &it->second;
  if (!create) return nullptr;
  return &channels_.emplace(std::string(name), Channel{}).first->second;
}

const VirtualInput::Channel* VirtualInput::channel(std::string_view name) const {
  auto it = channels_.find(name);
  return it == channels_.end() ? nullptr : &it->second;
}

void VirtualInput::set_axis(std::string_view name, float value, int source) {
  // NaN would slip through the clamp below, as both comparisons are false for it.
  if (source < 0 || source >= input_source::kCount || std::isnan(value)) return;
  Channel* c = channel(name, true);
  c->sources[source] = value < -1 ? -1 : (value > 1 ? 1 : value);
}

void VirtualInput::set_button(std::string_view name, bool down, int source) {
  if (source < 0 || source >= input_source::kCount) return;
  Channel* c = channel(name, true);
  c->is_button = true;
  c->sources[source] = down ? 1.0f : 0.0f;
}

void VirtualInput::set_axis_held(std::string_view name, bool held, int source) {
  if (source < 0 || source >= input_source::kCount) return;
  Channel* c = channel(name, true);
  c->uses_hold = true;
  // Touch (bit 2) and keyboard (bit 4) together give 6; releasing touch leaves 4, so the axis
  // stays held. Eight bits allow at most eight sources.
  uint8_t bit = uint8_t(1u << source);
  c->held_sources = held ? uint8_t(c->held_sources | bit) : uint8_t(c->held_sources & ~bit);
}

void VirtualInput::remove(std::string_view name) {
  auto it = channels_.find(name);
  // The held state and edge stamps go too, so removing a held button reports no release.
  if (it != channels_.end()) channels_.erase(it);
}

float VirtualInput::get_axis(std::string_view name) const {
  const Channel* c = channel(name);
  return c ? c->value : 0.0f;
}
bool VirtualInput::get_button(std::string_view name) const {
  const Channel* c = channel(name);
  return c && c->held;
}
bool VirtualInput::get_button_down(std::string_view name) const {
  const Channel* c = channel(name);
  return c && c->down_frame == frame_;
}
bool VirtualInput::get_button_up(std::string_view name) const {
  const Channel* c = channel(name);
  return c && c->up_frame == frame_;
}
bool VirtualInput::exists(std::string_view name) const { return channel(name) != nullptr; }

void VirtualInput::set_pointer(Vec2 p, bool down) {
  // The flag stays set until begin_frame, so a tap that ends before the next frame still counts as
  // a press.
  if (down && !pointer_down_) pointer_pending_ = true;
  pointer_ = p;
  pointer_down_ = down;
}

void VirtualInput::note_device(int source, double real_seconds) {
  if (source < 0 || source >= input_source::kCount) return;
  last_device_ = source;
  if (source == input_source::kTouch) last_touch_seconds_ = real_seconds;
}

void VirtualInput::snapshot(std::vector<std::pair<std::string, float>>& out) const {
  // Appends to out without emptying it, in name order.
  for (auto& [name, c] : channels_) out.emplace_back(name, c.is_button ? (c.held ? 1.0f : 0.0f) : c.value);
}

void VirtualInput::clear() { channels_.clear(); }

}  // namespace engine

/*
 * Tracks the pointers held on a widget and turns them into a look and into clicks. pointer_down
 * records a contact, pointer_move updates whether it is still over the widget, and pointer_up
 * drops it and may fire the click. The state is not stored: current_state works it out from the
 * interactable flags, the presses and the focus, and refresh_look applies it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {
// A function-local static is built on first use, so the hook can be set whatever the order of
// static initialisation.
std::function<void(Selectable&)>& click_sound_hook() {
  static std::function<void(Selectable&)> hook;
  return hook;
}
}  // namespace

void Selectable::set_click_sound_hook(std::function<void(Selectable&)> hook) { click_sound_hook() = std::move(hook); }

void Selectable::play_click_sound() {
  if (click_sound && click_sound_hook()) click_sound_hook()(*this);
}

bool Selectable::is_interactable() const { return interactable && group_state_of(object()).interactable; }

void Selectable::set_interactable(bool value) {
  interactable = value;
  // A pointer already down can then no longer click, even if the widget is enabled again before it
  // lifts.
  if (!value) presses_.clear();
  refresh_look();
}

bool Selectable::is_pressed() const {
  for (auto& p : presses_)
    if (p.inside) return true;
  return false;
}

Selectable::State Selectable::current_state() const {
  // The order sets priority: disabled hides a press, and a press hides focus.
  if (!is_interactable()) return State::DISABLED;
  if (is_pressed()) return State::PRESSED;
  // Focus moved by keys or a gamepad shows on the widget.
  UiSystem* ui = UiSystem::find(object().runtime());
  if (ui && ui->focus_visible() && ui->focused() == this) return State::HIGHLIGHTED;
  return State::NORMAL;
}

Graphic* Selectable::graphic() const {
  if (target_graphic.path.empty()) return object().get_component<Graphic>();
  return target_graphic.get();
}

void Selectable::refresh_look() {
  Graphic* g = graphic();
  if (!g) return;
  State s = current_state();
  // Both overrides are reset first, so nothing of the previous state or transition lingers.
  g->transition_tint = Color::white();
  auto* image = dynamic_cast<Image*>(g);
  if (image) image->override_sprite.clear();
  if (transition == Transition::COLOR_TINT) {
    g->transition_tint = s == State::DISABLED ? disabled_color
                         : s == State::PRESSED  ? pressed_color
                         : s == State::HIGHLIGHTED ? highlighted_color
                                                   : normal_color;
  } else if (transition == Transition::SPRITE_SWAP && image) {
    // Sprite swap has no highlighted sprite, so focus shows as a tint.
    if (s == State::HIGHLIGHTED) g->transition_tint = highlighted_color;
    if (s == State::PRESSED) image->override_sprite = pressed_sprite;
    if (s == State::DISABLED) image->override_sprite = disabled_sprite;
  }
}

bool Selectable::pointer_down(const PointerContact& contact) {
  if (!is_interactable()) return false;
  presses_.push_back({contact.id, true});
  refresh_look();
  return true;
}

void Selectable::pointer_move(const PointerContact& contact) {
  for (auto& p : presses_)
    if (p.id == contact.id) p.inside = contact.ui && contact.ui->handler_at(contact.position) == this;
  refresh_look();
}

void Selectable::pointer_up(const PointerContact& contact, bool over_self) {
  bool was_pressed = false;
  for (auto it = presses_.begin(); it != presses_.end(); ++it)
    if (it->id == contact.id) {
      // The press goes before the look is refreshed and before clicked() runs, so both see it
      // released; erasing invalidates the iterator, hence the break.
      presses_.erase(it);
      was_pressed = true;
      break;
    }
  refresh_look();
  if (was_pressed && over_self && is_interactable() && is_active_and_enabled()) {
    play_click_sound();
    clicked();
  }
}

void Selectable::on_disable() {
  presses_.clear();
  refresh_look();
}

}  // namespace engine

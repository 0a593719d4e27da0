#pragma once
// Base of the widgets a pointer presses: buttons, toggles, input fields, on-screen buttons.
// It shows its state on a target graphic (a tint, or another sprite) and reports a click
// when a pointer that went down on it is let go over it.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

enum class Transition { NONE, COLOR_TINT, SPRITE_SWAP };

class Selectable : public Component, public PointerHandler {
 public:
  enum class State { NORMAL, PRESSED, DISABLED, HIGHLIGHTED };

  bool interactable = true;
  Transition transition = Transition::COLOR_TINT;
  Color normal_color = Color::white();
  Color pressed_color{0.78f, 0.78f, 0.78f, 1};
  Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};
  Color highlighted_color{1, 0.86f, 0.45f, 1};  // focused from keys or a gamepad
  std::string pressed_sprite;   // sprite swap
  std::string disabled_sprite;
  ComponentRef<Graphic> target_graphic;  // empty: the first graphic on this object
  float min_touch_size = 44;    // points; the hit area is at least this wide and high
  bool click_sound = true;      // whether the click-sound hook is called for it

  static void fields(Fields<Selectable>& f) {
    f.add("interactable", &Selectable::interactable)
        .add("transition", &Selectable::transition)
        .add("normal_color", &Selectable::normal_color)
        .add("pressed_color", &Selectable::pressed_color)
        .add("disabled_color", &Selectable::disabled_color)
        .add("highlighted_color", &Selectable::highlighted_color)
        .add("pressed_sprite", &Selectable::pressed_sprite, engine::ResourceKind::Sprite)
        .add("disabled_sprite", &Selectable::disabled_sprite, engine::ResourceKind::Sprite)
        .add("target_graphic", &Selectable::target_graphic)
        .add("min_touch_size", &Selectable::min_touch_size)
        .add("click_sound", &Selectable::click_sound);
  }

  // The game's click sound, called for every click of a selectable with click_sound set.
  static void set_click_sound_hook(std::function<void(Selectable&)> hook);

  // Its own flag and the transparency groups above it.
  bool is_interactable() const;
  void set_interactable(bool value);
  bool is_pressed() const;  // some pointer that went down on it is over it now
  State current_state() const;
  Graphic* graphic() const;
  // Puts the state's tint or sprite on the target graphic (done before every draw).
  void refresh_look();

  bool pointer_down(const PointerContact& contact) override;
  void pointer_move(const PointerContact& contact) override;
  void pointer_up(const PointerContact& contact, bool over_self) override;
  float min_touch_points() const override { return min_touch_size; }

  // What Enter does when it is focused (a click for buttons and toggles).
  virtual void submit() {}

  void on_disable() override;

 protected:
  // A pointer went down and came up over it while interactable.
  virtual void clicked() {}
  void play_click_sound();

 private:
  struct Press {
    int64_t id;
    bool inside;
  };
  std::vector<Press> presses_;
};

}  // namespace engine

TREADFIRE_ENUM_NAMES(engine::Transition, {"NONE", engine::Transition::NONE}, {"COLOR_TINT", engine::Transition::COLOR_TINT},
                     {"SPRITE_SWAP", engine::Transition::SPRITE_SWAP})

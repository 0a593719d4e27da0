#pragma once
// The interface's state of a runtime, kept across scene loads: the canvases, the pointers
// being held, the focused widget and the field being edited. It routes the platform's
// pointer, text and key events (ui_input.h) to the widgets.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_tree.h"

namespace engine {

class Canvas;
class Graphic;
class InputField;
class PointerHandler;
class Runtime;
class Selectable;

// The interface's virtual buttons and axes: Submit presses the focused (or default) button,
// NavigateX / NavigateY move the focus to the nearest widget that way.
inline constexpr std::string_view kUiSubmit = "Submit";
inline constexpr std::string_view kUiNavigateX = "NavigateX";
inline constexpr std::string_view kUiNavigateY = "NavigateY";

class UiSystem : public Component {
  TREADFIRE_COMPONENT(UiSystem)
 public:
  // Created on first use.
  static UiSystem& of(Runtime& runtime);
  // Null when it does not exist (any more): for unregistering during teardown.
  static UiSystem* find(Runtime& runtime);

  // The screen is RenderContext's; the pixels per point are the interface's own.
  Vec2 screen_size() const;
  float pixels_per_point() const { return pixels_per_point_; }
  void set_pixels_per_point(float ppp) { pixels_per_point_ = ppp > 0 ? ppp : 1.0f; }

  void add_canvas(Canvas* canvas);
  void remove_canvas(Canvas* canvas);
  // Outermost enabled canvases from the front (highest sort order; on ties the later one).
  void canvases_front_to_back(std::vector<Canvas*>& out);

  struct Hit {
    Graphic* graphic = nullptr;
    PointerHandler* handler = nullptr;  // null: the graphic only blocks
    Component* handler_component = nullptr;
    const Canvas* canvas = nullptr;
  };
  // The frontmost graphic that catches pointers at a screen point.
  bool raycast(Vec2 screen, Hit& out);
  PointerHandler* handler_at(Vec2 screen);

  bool pointer_event(const PointerEvent& event);
  void text_input(std::string_view utf8);
  bool key(UiKey key);
  TextInputFocus text_input_focus();

  Selectable* focused() const;
  void set_focused(Selectable* selectable);
  InputField* editing() const;
  void set_editing(InputField* field);  // the previous one ends its edit
  // Pointers currently held by a widget.
  std::size_t held_pointer_count() const { return pointers_.size(); }

  // Moves the focus to the nearest interactable widget of the frontmost canvas in that
  // direction (from the focused one, or onto the default button first). True when it moved.
  bool navigate(Vec2 direction);
  // Whether the focus was last moved by keys or a gamepad (it is then drawn highlighted).
  bool focus_visible() const { return focus_visible_; }
  void update() override;
  void on_destroy() override;

 private:
  struct Held {
    int64_t id;
    Vec2 press;
    Weak<Component> component;
    PointerHandler* handler;
    const Canvas* canvas;
  };
  Held* held(int64_t id);
  void release(int64_t id, Vec2 position, bool cancelled);
  bool click_default_button();
  // Keys reach only what a tap at its centre would: a dialog (or its dimming) over a widget
  // takes the focus and Enter away from it. `centre` in screen pixels.
  bool covered(const Component& widget, Vec2 centre);
  bool covered(const Component& widget);

  std::vector<Weak<Canvas>> canvases_;
  std::vector<Held> pointers_;
  std::vector<int64_t> free_pointers_;  // down on no widget: they drive VirtualInput's pointer
  Weak<Component> focused_;
  Weak<Component> editing_;
  float pixels_per_point_ = 1;
  bool focus_visible_ = false;
  Vec2 last_navigate_;
  std::vector<UiNode> nodes_;  // scratch
};

}  // namespace engine

#pragma once
// A single-line text entry. A press gives it focus (the platform then starts text input and
// delivers typed text through ui_text_input); Enter submits and ends the edit, a press
// elsewhere only ends it. The shown text goes to its Text child, the placeholder shows
// while it is empty.
#include <string>

#include "engine/events/callback_list.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"

namespace engine {

class InputField : public Selectable, public UiDrawable {
  TREADFIRE_COMPONENT(InputField)
 public:
  std::string text;
  int character_limit = 0;  // code points; 0: no limit
  ComponentRef<Text> text_component;  // "Text" below it when not set
  ObjectRef placeholder;              // "Placeholder" below it when not set
  Color caret_color{0.1f, 0.1f, 0.1f, 1};
  float caret_width = 2;  // canvas units

  CallbackList<const std::string&> on_value_changed;
  CallbackList<const std::string&> on_end_edit;
  CallbackList<const std::string&> on_submit;

  static void fields(Fields<InputField>& f) {
    f.inherit<Selectable>()
        .add("text", &InputField::text)
        .add("character_limit", &InputField::character_limit)
        .add("text_component", &InputField::text_component)
        .add("placeholder", &InputField::placeholder)
        .add("caret_color", &InputField::caret_color)
        .add("caret_width", &InputField::caret_width);
  }

  const std::string& get_text() const { return text; }
  // Cut to the limit; calls on_value_changed when it changes.
  void set_text(std::string value);

  bool is_focused() const { return focused_; }
  void activate();
  // Ends the edit (on_end_edit) without submitting.
  void deactivate();
  void submit() override;

  // Typed text: inserted at the caret; line breaks and control characters are dropped.
  void insert(std::string_view utf8);
  bool key(UiKey key);
  std::size_t caret() const { return caret_; }  // byte offset into text

  void on_start() override { show_text(); }
  void on_disable() override;
  void draw_ui(UiPainter& painter, const UiNode& node) override;

 protected:
  void clicked() override { activate(); }

 private:
  Text* shown_text() const;
  void show_text();
  void changed();

  bool focused_ = false;
  std::size_t caret_ = 0;
  double caret_since_ = 0;
};

}  // namespace engine

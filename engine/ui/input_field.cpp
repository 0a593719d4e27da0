/*
 * Edits one line of text and draws its caret. activate() starts an edit and registers the field
 * with UiSystem; insert() and key() then change text at caret_, a byte offset, and do nothing
 * while unfocused. Changes made through them or set_text() go through changed(), which updates the
 * label and placeholder before the callbacks run. The label draws the text itself; draw_ui adds
 * the caret alone.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

std::string clean_single_line(std::string_view s) {
  std::string out;
  // The cast matters where char is signed: the bytes of multi-byte UTF-8 characters would be
  // negative there and be dropped as control characters.
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
  return out;
}

std::string cut_to(std::string s, int limit) {
  if (limit > 0) s.resize(utf8_prefix_bytes(s, std::size_t(limit)));
  return s;
}

}  // namespace

Text* InputField::shown_text() const {
  // Once a path is set, the result of get() stands, with no fallback to the "Text" child.
  if (!text_component.path.empty()) return text_component.get();
  Object* child = object().find("Text");
  return child ? child->get_component<Text>() : nullptr;
}

void InputField::show_text() {
  if (Text* t = shown_text()) t->set_text(text);
  Object* ph = placeholder.path.empty() ? object().find("Placeholder") : placeholder.get();
  // Focus alone hides the placeholder, which is why activate() and deactivate() call show_text()
  // though text is unchanged.
  if (ph) ph->set_active(text.empty() && !focused_);
}

void InputField::changed() {
  show_text();
  on_value_changed.invoke(text);
}

void InputField::set_text(std::string value) {
  value = cut_to(clean_single_line(value), character_limit);
  // Compared after cleaning and cutting, so a callback that sets the same text again ends here
  // instead of recursing.
  if (value == text) return;
  text = std::move(value);
  // insert() and key() index text with caret_, and std::string::insert throws beyond the end.
  if (caret_ > text.size()) caret_ = text.size();
  changed();
}

void InputField::activate() {
  if (!is_interactable() || !is_active_and_enabled()) return;
  // Activating a field already in focus keeps its caret where it is and only restarts the blink.
  if (!focused_) {
    focused_ = true;
    caret_ = text.size();
  }
  caret_since_ = runtime().time().unscaled_time();
  UiSystem::of(runtime()).set_editing(this);
  show_text();
}

void InputField::deactivate() {
  // Makes repeated calls harmless: on_end_edit runs once per edit, even if its callback or a later
  // on_disable() calls this again.
  if (!focused_) return;
  focused_ = false;  // UiSystem::editing() forgets an unfocused field by itself
  show_text();
  on_end_edit.invoke(text);
}

void InputField::submit() {
  if (!focused_) {
    activate();
    return;
  }
  // Copied first, since an on_end_edit callback may change text before on_submit receives it.
  std::string value = text;
  deactivate();
  on_submit.invoke(value);
}

void InputField::insert(std::string_view utf8) {
  if (!focused_) return;
  std::string add = clean_single_line(utf8);
  if (character_limit > 0) {
    // Compares before subtracting because the sizes are unsigned: limit 10 with 8 characters
    // leaves room for 2, while a text already over the limit gives 0 instead of wrapping to a huge
    // number.
    std::size_t room = std::size_t(character_limit) > utf8_length(text) ? std::size_t(character_limit) - utf8_length(text) : 0;
    add.resize(utf8_prefix_bytes(add, room));
  }
  if (add.empty()) return;
  text.insert(caret_, add);
  caret_ += add.size();
  caret_since_ = runtime().time().unscaled_time();
  changed();
}

bool InputField::key(UiKey k) {
  if (!focused_) return false;
  caret_since_ = runtime().time().unscaled_time();
  switch (k) {
    case UiKey::kEnter:
      submit();
      return true;
    case UiKey::kBackspace:
      if (caret_ > 0) {
        std::size_t prev = utf8_prev(text, caret_);
        text.erase(prev, caret_ - prev);
        caret_ = prev;
        changed();
      }
      return true;
    case UiKey::kDelete:
      if (caret_ < text.size()) {
        text.erase(caret_, utf8_next(text, caret_) - caret_);
        changed();
      }
      return true;
    case UiKey::kLeft:
      caret_ = utf8_prev(text, caret_);
      return true;
    case UiKey::kRight:
      caret_ = utf8_next(text, caret_);
      return true;
    case UiKey::kHome:
      caret_ = 0;
      return true;
    case UiKey::kEnd:
      caret_ = text.size();
      return true;
  }
  return false;
}

void InputField::on_disable() {
  Selectable::on_disable();
  // Disabling a field during an edit ends that edit, so on_end_edit still runs.
  deactivate();
}

void InputField::draw_ui(UiPainter& painter, const UiNode& node) {
  if (!focused_) return;
  // The caret blinks twice a second, steady for a moment after each key.
  double t = runtime().time().unscaled_time() - caret_since_;
  // Shown in the first half of each second: 1.2 s after the last key it is drawn, at 1.7 s it is
  // not.
  if (std::fmod(t, 1.0) >= 0.5) return;
  Text* label = shown_text();
  if (!label) return;
  UiFrame frame;
  if (!ui_frame_of(label->object(), painter.screen(), frame)) return;
  Rect r = frame.canvas_rect();
  const TextLayout& layout = label->layout_for(frame.local.size());
  Rect block = label->block_rect(r, layout);
  // Measures the text before the caret at the layout's font size; frame.scale.x below turns that
  // width into canvas units.
  float prefix = TextEngine::shared().width(std::string_view(text).substr(0, caret_), label->font_file(), layout.size);
  float h = layout.line_height > 0 ? layout.line_height : float(label->font_size);
  float x = block.min.x + prefix * (frame.scale.x);
  float top = block.max.y, bottom = top - h;
  // An empty text has no line to stand on, so the caret is centred in the label's rectangle:
  // centre 10 and height 20 give 0 to 20.
  if (layout.lines.empty()) {
    bottom = r.center().y - h * 0.5f;
    top = bottom + h;
  }
  Color c = caret_color;
  c.a *= node.groups.alpha;
  painter.rect({{x, bottom}, {x + caret_width, top}}, c);
}

}  // namespace engine

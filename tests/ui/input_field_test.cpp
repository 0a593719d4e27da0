/*
 * Drives a text field through the UI's own entry points for presses, typed text and keys, and
 * checks its text, its focus and the events it raises. Focus decides where input goes: a press on
 * the field gives it, and Enter, a press elsewhere or hiding the field takes it away. Each of
 * these ends the edit, but Enter alone submits.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using uitest::UiFixture;

// A 300 by 60 field in the middle of the screen. The two lists keep what its events passed on, so
// tests can check both the text and how often each fired.
struct Field : UiFixture {
  engine::Object* root = nullptr;
  engine::InputField* field = nullptr;
  engine::Text* label = nullptr;
  engine::Object* placeholder = nullptr;
  std::vector<std::string> submitted, ended;

  void SetUp() override {
    UiFixture::SetUp();
    root = make_canvas();
    engine::Object* o = place(root, "InputFieldCode", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
    o->add_component<engine::Image>();
    label = place(o, "Text", {0, 0}, {1, 1}, {0, 0}, {-20, 0})->add_component<engine::Text>();
    placeholder = place(o, "Placeholder", {0, 0}, {1, 1}, {0, 0}, {-20, 0});
    placeholder->add_component<engine::Text>()->set_text("Enter a code");
    field = o->add_component<engine::InputField>();
    field->character_limit = 6;
    field->on_submit.add([this](const std::string& s) { submitted.push_back(s); });
    field->on_end_edit.add([this](const std::string& s) { ended.push_back(s); });
    // Lets the finished field go through one frame before the test body presses on it.
    rt.tick(16667);
  }
};

TEST_F(Field, APressFocusesItAndTypedTextGoesIn) {
  EXPECT_FALSE(engine::ui_text_input_focus(rt).active);
  engine::ui_text_input(rt, "x");
  EXPECT_EQ(field->get_text(), "") << "nothing is typed into a field without focus";
  tap(at({0, 0}));
  engine::TextInputFocus focus = engine::ui_text_input_focus(rt);
  ASSERT_TRUE(focus.active);
  // The text area reported is the field's own: half its 300 px left of the centre at 640.
  EXPECT_FLOAT_EQ(focus.min.x, 640 - 150);
  EXPECT_FALSE(placeholder->active_self());

  engine::ui_text_input(rt, "Код");
  engine::ui_text_input(rt, "12\n345");  // line breaks dropped, then cut to 6 letters
  EXPECT_EQ(field->get_text(), "Код123");
  EXPECT_EQ(label->get_text(), "Код123");
  // The caret is at the end, so Backspace takes the 3. Home then moves it to the front, where
  // Delete takes the first letter.
  engine::ui_key(rt, engine::UiKey::kBackspace);
  engine::ui_key(rt, engine::UiKey::kHome);
  engine::ui_key(rt, engine::UiKey::kDelete);
  EXPECT_EQ(field->get_text(), "од12") << "one letter each, however many bytes";
  // Steps over one letter of two bytes, so the next one goes in between letters and not inside
  // one.
  engine::ui_key(rt, engine::UiKey::kRight);
  engine::ui_text_input(rt, "Ж");
  EXPECT_EQ(field->get_text(), "оЖд12");

  EXPECT_TRUE(engine::ui_key(rt, engine::UiKey::kEnter));
  EXPECT_EQ(submitted, (std::vector<std::string>{"оЖд12"}));
  EXPECT_EQ(ended.size(), 1u);
  EXPECT_FALSE(field->is_focused());
  EXPECT_FALSE(engine::ui_text_input_focus(rt).active);
}

// The second press lands 300 px from the centre, well outside a field 60 px high.
TEST_F(Field, PressingElsewhereEndsTheEditWithoutSubmitting) {
  tap(at({0, 0}));
  engine::ui_text_input(rt, "abc");
  tap(at({0, -300}));
  EXPECT_FALSE(field->is_focused());
  EXPECT_TRUE(submitted.empty());
  EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));

  field->set_text("");
  EXPECT_TRUE(placeholder->active_self()) << "the placeholder is back once it is empty";
  // A field that is not interactable takes no focus, even from a press right on it.
  field->set_interactable(false);
  tap(at({0, 0}));
  EXPECT_FALSE(field->is_focused());
}

// The field is hidden while it still has focus, which must be given up and the end reported once,
// without any key or press.
TEST_F(Field, HidingTheFieldEndsTheEdit) {
  tap(at({0, 0}));
  field->object().set_active(false);
  EXPECT_FALSE(engine::ui_text_input_focus(rt).active);
  EXPECT_EQ(ended.size(), 1u);
}

}  // namespace

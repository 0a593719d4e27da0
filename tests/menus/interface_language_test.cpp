// Interface texts come from one table per language: the title shows one language only, chosen by
// the command line, the player's stored choice or the device.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"
#include "game/core/interface_language.h"
#include "game/core/save_catalogue.h"
#include "game/panels/text_transfer.h"
#include "support/scenario.h"

namespace {

// In UTF-8 the Russian letters start with byte 0xD0 or 0xD1. The cast matters because plain char
// may be signed, and a negative value would never equal 0xD0. The bound adds to i instead of
// subtracting from size(), so an empty string does not wrap around.
bool has_cyrillic(const std::string& s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    if ((unsigned char)s[i] == 0xD0 || (unsigned char)s[i] == 0xD1) return true;
  return false;
}
// Looks for four Latin letters in a row, so short abbreviations pass. "WASD" has exactly four and
// would count, which is why the caller cuts the text before it.
bool has_latin_word(const std::string& s) {
  int run = 0;
  for (char c : s) {
    run = ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) ? run + 1 : 0;
    if (run >= 4) return true;
  }
  return false;
}

// Appends to out without clearing it.
void collect_texts(engine::Object& o, std::vector<std::string>& out) {
  std::vector<engine::Text*> found;
  o.get_components_in_children(found, true);
  for (auto* t : found) out.push_back(t->get_text());
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// Without a canvas the list comes back empty, and the failure is already recorded.
std::vector<std::string> title_texts(test::Scenario& s) {
  EXPECT_TRUE(s.load(app::kLaunchScene));
  s.step();
  std::vector<std::string> texts;
  engine::Object* canvas = s.find("Canvas");
  EXPECT_NE(canvas, nullptr);
  if (canvas) collect_texts(*canvas, texts);
  return texts;
}

TEST(InterfaceLanguage, TheTitleShowsOneLanguageOnly) {
  test::Scenario en;
  for (auto& t : title_texts(en)) EXPECT_FALSE(has_cyrillic(t)) << t;

  test::Scenario ru;
  // Set before the title is loaded, so its texts are looked up in Russian from the start.
  ru.set_device_language("ru");
  auto texts = title_texts(ru);
  // The exact count guards the loop below, which would pass on an empty list: three texts are the
  // game's name and two in Russian.
  EXPECT_EQ(texts.size(), 3u);
  int russian = 0;
  for (auto& t : texts) {
    if (t == "TREADFIRE") continue;  // the name stays
    EXPECT_TRUE(has_cyrillic(t)) << t;
    // When "WASD" is missing, find() gives npos and substr() returns the whole text, so the full
    // line is checked.
    EXPECT_FALSE(has_latin_word(t.substr(0, t.find("WASD")))) << t;
    ++russian;
  }
  EXPECT_EQ(russian, 2);
}

TEST(InterfaceLanguage, OptionThenStoredChoiceThenDevice) {
  // An empty string means no choice at that stage. The first one that is set wins, in the order
  // option, stored, device; with all three empty the answer is English.
  struct Case {
    const char *option, *stored, *device, *chosen;
  } cases[] = {
      {"ru", "en", "en", "ru"}, {"", "ru", "en", "ru"}, {"", "", "ru", "ru"},
      {"", "", "", "en"},       {"en", "", "ru", "en"},
  };
  for (auto& c : cases)
    EXPECT_EQ(game::choose_language(c.option, c.stored, c.device), c.chosen) << c.option << "/" << c.stored << "/" << c.device;

  test::Scenario s;
  s.set_device_language("de");  // no table: English
  engine::TextTable& texts = engine::TextTable::of(s.runtime());
  EXPECT_EQ(texts.language(), "en");
  // One call has two effects, both checked: the choice is saved for the next launch and the
  // running table switches at once.
  game::store_language_choice(s.runtime(), "ru");
  EXPECT_EQ(SaveCatalogue::language(), "ru");
  EXPECT_EQ(texts.get("mission.complete"), "Миссия выполнена");
}

TEST(InterfaceLanguage, KeyedTextsFollowTheLanguageAndMissingKeysShow) {
  test::Scenario s;
  engine::Object* o = s.scene().create_object("Label");
  auto* label = o->add_component<engine::Text>();
  label->key = "briefing.double_money";
  // The key was set after the component was added, so the label is enabled by hand to make it look
  // its text up.
  label->on_enable();
  EXPECT_EQ(label->get_text(), "Double money");

  engine::TextTable& texts = engine::TextTable::of(s.runtime());
  texts.set_language("ru");
  label->current_layout();  // a drawn or measured text looks again
  EXPECT_EQ(label->get_text(), "Двойные монеты");
  EXPECT_TRUE(texts.is("ru"));

  EXPECT_EQ(texts.get("briefing.double_money", "en"), "Double money") << "any language by name";
  EXPECT_EQ(texts.get("briefing.double_money", "de"), "Double money") << "one without a table reads as English";
  EXPECT_EQ(texts.get("no.such.key"), "no.such.key") << "a missing text shows its key, not a blank";
  EXPECT_FALSE(texts.has("no.such.key"));

  // From here the text no longer follows the key. Otherwise the switch back to English would bring
  // "Double money" again.
  label->set_text("Set by code");
  texts.set_language("en");
  label->current_layout();
  EXPECT_EQ(label->get_text(), "Set by code") << "text set by code is not replaced";
}

TEST(InterfaceLanguage, TextTransferShowsItsRussianTextOnARussianInterfaceOnly) {
  for (const char* language : {"en", "ru"}) {
    test::Scenario s;
    s.set_device_language(language);
    engine::Object* o = s.scene().create_object("Label");
    // The object sleeps while both strings are filled in, so TextTransfer finds the original and
    // the Russian text when it wakes.
    o->set_active(false);
    o->add_component<engine::Text>()->set_text("Continue");
    o->add_component<TextTransfer>()->m_ru_string = "Продолжить";
    o->set_active(true);
    s.step();
    EXPECT_EQ(o->get_component<engine::Text>()->get_text(), std::string(language) == "ru" ? "Продолжить" : "Continue");
  }
}

TEST(InterfaceLanguage, EveryTableHasEveryKey) {
  test::Scenario s;
  auto en = s.runtime().assets().load_json("Texts/en");
  auto ru = s.runtime().assets().load_json("Texts/ru");
  ASSERT_TRUE(en && ru);
  // Only key names are compared, in both directions: a key missing from either table fails, while
  // an untranslated value does not.
  auto keys = [](const engine::DataValue& table) {
    std::set<std::string> k;
    for (auto& m : table.members) k.insert(m.first);
    return k;
  };
  EXPECT_EQ(keys(*en), keys(*ru));
}

}  // namespace

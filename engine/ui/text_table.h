#pragma once
// Interface texts by key, one table per language: "Texts/<language>" (assets/Texts/en.json,
// assets/Texts/ru.json), each a flat JSON object of "key": "text". One table per runtime (a
// runtime service), kept across scenes; it starts in the device's language and the game may
// choose another.
//
//   engine::TextTable& texts = engine::TextTable::of(runtime());
//   label->set_text(texts.get("briefing.double_money"));   // in the current language
//   texts.get("mission.complete", "ru");                    // in a given one
//   if (texts.is("ru")) ...
//
// A Text with a `key` setting shows the table's text for it and follows language changes.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/runtime_service.h"

namespace engine {

class Runtime;

class TextTable : public RuntimeService {
 public:
  static constexpr std::string_view kFallbackLanguage = "en";

  // Starts in the language of the runtime's device.
  explicit TextTable(Runtime& runtime);
  static TextTable& of(Runtime& runtime);

  const std::string& language() const { return language_; }
  bool is(std::string_view language) const { return language_ == language; }
  // Whether that language has a table among the assets.
  static bool has_table(Runtime& runtime, std::string_view language);
  // Switches to that language's table; one without a table gives English (logged once).
  void set_language(std::string_view language);

  // The text of key in the current language, else in English, else the key itself (logged once
  // per key), so a missing text shows up on screen instead of a blank.
  const std::string& get(std::string_view key) { return get(key, language_); }
  // The same in a given language (one without a table reads as English).
  const std::string& get(std::string_view key, std::string_view language);
  bool has(std::string_view key) const;

  // Grows with every change of language, so texts shown by key know to look again.
  uint32_t version() const { return version_; }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  // The loaded table of a language (loaded on first use; empty when it has none).
  const Table& table(std::string_view language);

  Runtime& runtime_;
  std::string language_;
  std::map<std::string, Table, std::less<>> tables_;
  Table missing_;
  uint32_t version_ = 0;
};

}  // namespace engine

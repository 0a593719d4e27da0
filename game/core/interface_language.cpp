/*
 * Ranks the candidate languages and passes the winner to the runtime's text table.
 */
#include "game/core/interface_language.h"

#include "engine/core/runtime.h"
#include "engine/ui/text_table.h"
#include "game/core/save_catalogue.h"

namespace game {

std::string choose_language(std::string_view option, std::string_view stored, std::string_view device) {
  // The first non-empty candidate wins: option "", stored "ru" and device "en" give "ru".
  for (std::string_view choice : {option, stored, device})
    if (!choice.empty()) return std::string(choice);
  return std::string(engine::TextTable::kFallbackLanguage);
}

void apply_language(engine::Runtime& runtime, std::string_view option) {
  engine::TextTable::of(runtime).set_language(
      choose_language(option, SaveCatalogue::language(), runtime.device().language()));
}

void store_language_choice(engine::Runtime& runtime, std::string_view language) {
  SaveCatalogue::set_language(language);
  // Bypasses the ranking, so the new choice replaces even a language given as option.
  engine::TextTable::of(runtime).set_language(language);
}

}  // namespace game

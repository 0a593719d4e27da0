#include "game/menus/consent_default.h"

namespace menus {

bool consent_declined_by_language(std::string_view language) {
  std::string_view base = language.substr(0, language.find_first_of("-_"));
  // Afrikaans, Arabic, Belarusian, Chinese (all scripts), Indonesian, Japanese, Korean, Russian,
  // Ukrainian, Vietnamese.
  for (std::string_view code : {"af", "ar", "be", "zh", "id", "in", "ja", "ko", "ru", "uk", "vi"})
    if (base == code) return true;
  return false;
}

}  // namespace menus

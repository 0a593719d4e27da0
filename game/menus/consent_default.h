#pragma once
// Device languages for which the consent question counts as answered with "no" on every entry
// to the menu.
#include <string_view>

namespace menus {

// language: lower-case ISO 639-1 code, optionally with a region ("zh-tw").
bool consent_declined_by_language(std::string_view language);

}  // namespace menus

#pragma once
// The four words of the code panel and what each one grants. Matching ignores letter case.
// Effects are stored and saved at once.
#include <string>
#include <string_view>

namespace menus {

enum class CodeEffect { NONE, HIDDEN_TANK, MONEY, LEVEL, PREVIEW };

struct SecretCode {
  std::string_view word;
  CodeEffect effect;
  std::string_view marker;  // once-only codes: the name of their used-marker; empty = repeatable
};

inline constexpr SecretCode kSecretCodes[] = {
    {"hydra", CodeEffect::HIDDEN_TANK, ""},
    {"goldrush", CodeEffect::MONEY, "money"},
    {"frontline", CodeEffect::LEVEL, "level"},
    {"showreel", CodeEffect::PREVIEW, ""},
};

inline constexpr int kHiddenTankType = 8;
inline constexpr int kCodeMoney = 3000;
inline constexpr int kCodeLevel = 18;

struct CodeResult {
  bool matched = false;     // a code word: the gong plays
  CodeEffect effect = CodeEffect::NONE;
  bool applied = false;     // false for a once-only code already used
};

// Applies the code typed (stored effects only; loading the preview is the caller's).
CodeResult apply_code(std::string_view typed);

}  // namespace menus

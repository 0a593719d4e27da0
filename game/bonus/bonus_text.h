#pragma once
// Amounts as the floating texts show them: "25", "12.5" (no trailing zeros).
#include <sstream>
#include <string>

namespace bonus {

inline std::string amount_text(float amount) {
  std::ostringstream out;
  out << amount;
  return out.str();
}

}  // namespace bonus

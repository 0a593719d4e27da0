#pragma once
// Damage numbers as the floating texts show them: a whole number, halves rounded away from zero.
#include <cmath>
#include <string>

inline std::string damage_text(float d) {
  if (!std::isfinite(d)) return "0";
  return std::to_string(static_cast<long long>(std::llround(static_cast<double>(d))));
}

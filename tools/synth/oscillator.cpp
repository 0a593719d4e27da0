/*
 * Fills the sine table during static initialisation; the extra last entry lets sine_of_phase()
 * interpolate its final step without wrapping.
 */
#include "oscillator.h"

#include <array>

namespace synth {

namespace {

const std::array<double, kSineTableSize + 1> kTable = [] {
  std::array<double, kSineTableSize + 1> t{};
  for (int i = 0; i <= kSineTableSize; ++i) t[i] = std::sin(2 * std::numbers::pi * i / kSineTableSize);
  return t;
}();

}  // namespace

const double* const kSineTable = kTable.data();

}  // namespace synth

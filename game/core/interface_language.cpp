#include "game/core/interface_language.h"

namespace interface_language {
namespace {
std::string& current() {
  static std::string code = "en";
  return code;
}
}  // namespace

void set(std::string_view code) { current() = code.empty() ? "en" : std::string(code.substr(0, 2)); }
const std::string& get() { return current(); }

}  // namespace interface_language

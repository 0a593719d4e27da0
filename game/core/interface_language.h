#pragma once
// The language the interface speaks ("en", "ru"), set once by the application from the
// command line or the device. Texts pick their English or Russian version by it.
#include <string>
#include <string_view>

namespace interface_language {

void set(std::string_view code);
const std::string& get();
inline bool is_russian() { return get() == "ru"; }
// The Russian text on a Russian interface, the English one otherwise.
inline std::string_view pick(std::string_view en, std::string_view ru) { return is_russian() ? ru : en; }

}  // namespace interface_language

#pragma once
// The shortest decimal text that reads back as the same float ("0.3", not "0.30000001").
#include <string>

namespace engine {

std::string shortest_float_text(float value);

}  // namespace engine

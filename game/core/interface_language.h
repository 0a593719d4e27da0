#pragma once
// The language of the interface texts: the command line's choice, else the player's stored
// choice ("LANGUAGE", for a settings screen), else the device's. A language without a text table
// gives English.
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace game {

std::string choose_language(std::string_view option, std::string_view stored, std::string_view device);
// Sets the runtime's text table to the chosen language.
void apply_language(engine::Runtime& runtime, std::string_view option = {});
// Stores the player's choice (saved with the next save) and switches to it.
void store_language_choice(engine::Runtime& runtime, std::string_view language);

}  // namespace game

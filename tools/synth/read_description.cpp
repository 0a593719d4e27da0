/*
 * Loads a JSON file and turns it into either an effect or a piece of music, reporting bad content
 * as one DescriptionError. read_description_file parses the text, wraps the root in a Field and
 * lets the top-level key pick the reader: "song" for music, otherwise "layers" for an effect. The
 * readers throw a PlaceError that knows only the place inside the document; read_checked catches
 * it and adds the file name. Shared instruments go through the same two steps, parse_file and then
 * read_checked, on their own file.
 */
#include "read_description.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "readers.h"

namespace synth {

namespace {

constexpr double kMaxEffectSeconds = 60;

std::string where(const std::filesystem::path& file, const std::string& place) {
  return file.string() + ": " + (place.empty() ? "top level" : place);
}

// "line L, column C" of a byte offset.
std::string line_and_column(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') ++line, column = 1;
    else ++column;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// e.byte is one past the token the parser stopped at: step back to that token's first character.
size_t token_start(const std::string& text, size_t byte) {
  if (byte == 0 || byte > text.size()) return byte == 0 ? 0 : text.size();
  size_t last = byte - 1;
  // A string token ends at its closing quote, so walk back to the opening one, passing escaped
  // quotes. In {"a" "b"} with byte 8, last is 7 and the result is 5.
  if (text[last] == '"') {
    for (size_t i = last; i-- > 0;) {
      if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) return i;
      if (text[i] == '\n') break;
    }
    return last;
  }
  auto in_word = [&](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+'; };
  if (!in_word(text[last])) return last;
  size_t first = last;
  while (first > 0 && in_word(text[first - 1])) --first;
  return first;
}

nlohmann::json parse_file(const std::filesystem::path& file) {
  // Binary mode keeps the text byte for byte, so the parser's offsets match the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DescriptionError(file.string() + ": cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  try {
    return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::parse_error& e) {
    // The library's message carries its own prefix and position; keep what follows the position.
    std::string detail = e.what();
    size_t cut = detail.find("syntax error");
    detail = cut == std::string::npos ? detail : detail.substr(cut);
    throw DescriptionError(file.string() + ": " + line_and_column(text, token_start(text, e.byte)) + ": " +
                           detail);
  }
}

// A DescriptionError thrown inside `read`, as by a bad shared instrument, passes through unchanged
// and keeps its own file name.
template <typename Read>
auto read_checked(const std::filesystem::path& file, const nlohmann::json& json, Read read) {
  try {
    return read(Field(json, ""));
  } catch (const PlaceError& e) {
    throw DescriptionError(where(file, e.place) + ": " + e.what());
  }
}

}  // namespace

Effect read_effect(const Field& root) {
  root.expect_object({"layers", "duration", "loop", "rate", "seed", "peak_db", "loudness_db"});
  Effect effect;
  // Read before the rest because a loop makes the duration compulsory and sets the steady rule for
  // its layers.
  effect.loop = root.boolean_or("loop", false);
  if (auto f = root.find("duration")) effect.duration = f->number(0.001, kMaxEffectSeconds);
  else if (effect.loop) root.fail("missing field \"duration\" (a loop needs its length)");
  effect.rate = root.integer_or("rate", effect.rate, 8000, 48000);
  effect.seed = static_cast<uint32_t>(root.integer_or("seed", 1, 0, 1 << 30));
  effect.peak_db = root.number_or("peak_db", effect.peak_db, -40, 0);
  if (auto f = root.find("loudness_db")) effect.loudness_db = f->number(-60, -1);
  LayerRules rules;
  rules.needs_pitch = true;
  rules.steady = effect.loop;
  effect.layers = read_layers(root.at("layers"), rules);
  // Without a duration the layers decide the length, so the limit can be checked only after they
  // are read.
  if (!effect.duration) {
    const double end = effect.natural_seconds();
    if (end > kMaxEffectSeconds)
      root.fail("the layers last " + std::to_string(static_cast<int>(end)) + " s; an effect lasts at most " +
                std::to_string(static_cast<int>(kMaxEffectSeconds)) + " s");
  }
  return effect;
}

Description read_description_file(const std::filesystem::path& file, const std::filesystem::path& instrument_dir) {
  nlohmann::json json = parse_file(file);
  SharedInstrumentLoader load_shared = [&](const std::string& name, const Field& place) {
    std::filesystem::path shared = instrument_dir / (name + ".json");
    std::error_code ec;
    // The error_code overload gives false instead of throwing, so a failed lookup is also reported
    // at the place of "use".
    if (!std::filesystem::is_regular_file(shared, ec))
      place.fail("unknown shared instrument \"" + name + "\" (no file " + shared.string() + ")");
    try {
      nlohmann::json shared_json = parse_file(shared);
      return read_checked(shared, shared_json, [](const Field& root) { return read_shared_instrument(root); });
    } catch (const DescriptionError& e) {
      throw DescriptionError(std::string(e.what()) + " (used by " + where(file, place.place()) + ")");
    }
  };
  // The return type is spelled out because the branches return different types, Music and Effect,
  // which both convert to Description.
  return read_checked(file, json, [&](const Field& root) -> Description {
    if (!root.is_object()) root.fail("expected an object, found " + kind_of(root.json()));
    if (root.find("song")) return read_music(root, load_shared);
    if (root.find("layers")) return read_effect(root);
    root.fail("expected \"layers\" (a sound effect) or \"song\" (music)");
  });
}

}  // namespace synth

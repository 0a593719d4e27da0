/*
 * Finds interface texts by key, with one JSON table per language, loaded on first use, and English
 * behind it. set_language settles on a language that has a table and loads it at once; get tries
 * the requested language, then English, then hands back the key. Loaded tables and missing keys
 * stay in maps for the object's life, which keeps the references given out valid.
 */
#include "engine/ui/text_table.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// Carries no extension: has_table passes .json to the file search separately.
std::string table_path(std::string_view language) { return "Texts/" + std::string(language); }
}  // namespace

TextTable::TextTable(Runtime& runtime) : runtime_(runtime) { set_language(runtime.device().language()); }

TextTable& TextTable::of(Runtime& runtime) { return runtime.service<TextTable>(); }

// The empty name is turned away first, as it would leave the bare folder "Texts/" as the path.
bool TextTable::has_table(Runtime& runtime, std::string_view language) {
  return !language.empty() && Assets::valid_resource_path(table_path(language)) &&
         runtime.assets().find_file(table_path(language), {".json"}).has_value();
}

void TextTable::set_language(std::string_view language) {
  std::string chosen(language);
  if (!has_table(runtime_, chosen)) {
    if (!chosen.empty() && chosen != kFallbackLanguage)
      log_once("texts-language:" + chosen, "texts: no table for language \"" + chosen + "\"; using English");
    chosen = std::string(kFallbackLanguage);
  }
  // Choosing the current language again leaves version_ alone, so texts shown by key need not look
  // again.
  if (version_ > 0 && chosen == language_) return;
  table(chosen);  // loaded now, so a broken table is reported when it is chosen
  language_ = std::move(chosen);
  ++version_;
}

const TextTable::Table& TextTable::table(std::string_view language) {
  if (auto it = tables_.find(language); it != tables_.end()) return it->second;
  // The entry is made before anything can fail, so a missing or broken file leaves an empty table
  // and is not read again at each lookup. References into a std::map survive later insertions.
  Table& into = tables_[std::string(language)];
  if (!has_table(runtime_, language)) return into;
  std::string path = table_path(language);
  auto data = runtime_.assets().load_json(path);
  if (!data) return into;  // broken: logged by the loader
  if (!data->is_object()) {
    log_once("texts:" + path, path + ": expected an object of \"key\": \"text\"");
    return into;
  }
  for (auto& [key, value] : data->members) {
    // Other values are left out of the table, so their keys read as missing here and get goes on
    // to English.
    if (value.is_string()) into[key] = value.text;
    else log_once("texts:" + path + ":" + key, path + ": " + key + ": expected a text, not " + value.kind_name());
  }
  return into;
}

const std::string& TextTable::get(std::string_view key, std::string_view language) {
  for (std::string_view lang : {language, kFallbackLanguage}) {
    const Table& t = table(lang);
    if (auto it = t.find(key); it != t.end()) return it->second;
  }
  log_once("texts-key:" + std::string(key), "texts: no text for key \"" + std::string(key) + "\"");
  // Kept, so the returned reference stays valid.
  return missing_.emplace(std::string(key), std::string(key)).first->second;
}

bool TextTable::has(std::string_view key) const {
  for (std::string_view lang : {std::string_view(language_), kFallbackLanguage})
    if (auto it = tables_.find(lang); it != tables_.end() && it->second.contains(key)) return true;
  return false;
}

}  // namespace engine

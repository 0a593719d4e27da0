#include "engine/ui/text_table.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
std::string table_path(std::string_view language) { return "Texts/" + std::string(language); }
}  // namespace

TextTable::TextTable(Runtime& runtime) : runtime_(runtime) { set_language(runtime.device().language()); }

TextTable& TextTable::of(Runtime& runtime) { return runtime.service<TextTable>(); }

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
  if (loaded_ && chosen == language_) return;
  if (!loaded_) load(kFallbackLanguage, fallback_);
  current_.clear();
  if (chosen != kFallbackLanguage) load(chosen, current_);
  language_ = std::move(chosen);
  loaded_ = true;
  ++version_;
}

void TextTable::load(std::string_view language, Table& into) {
  std::string path = table_path(language);
  auto data = runtime_.assets().load_json(path);
  if (!data) return;  // missing or broken: logged by the loader
  if (!data->is_object()) {
    log_once("texts:" + path, path + ": expected an object of \"key\": \"text\"");
    return;
  }
  for (auto& [key, value] : data->members) {
    if (value.is_string()) into[key] = value.text;
    else log_once("texts:" + path + ":" + key, path + ": " + key + ": expected a text, not " + value.kind_name());
  }
}

const std::string& TextTable::get(std::string_view key) {
  if (auto it = current_.find(key); it != current_.end()) return it->second;
  if (auto it = fallback_.find(key); it != fallback_.end()) return it->second;
  log_once("texts-key:" + std::string(key), "texts: no text for key \"" + std::string(key) + "\"");
  // Kept, so the returned reference stays valid.
  return missing_.emplace(std::string(key), std::string(key)).first->second;
}

bool TextTable::has(std::string_view key) const { return current_.contains(key) || fallback_.contains(key); }

}  // namespace engine

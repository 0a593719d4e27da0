/*
 * Turns the parsed JSON tank table into rows keyed by type, with a separate list of types because
 * the map sorts by key and loses the file's order. Creating the single instance loads the asset
 * through on_create, and lookups then read the map. Bad values are logged and replaced by 0 or
 * empty text, and elements that are not objects are skipped, so one bad entry does not stop the
 * rest.
 */
#include "game/tank/tank_property_json.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/data_value.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

// An integer key: a JSON number or a string holding an integer. Anything else reads as 0 and is
// reported, so a typo in the table shows up instead of silently zeroing a stat.
int32_t read_int(const engine::DataValue& element, const char* key, const std::string& where) {
  const engine::DataValue* v = element.get(key);
  // An absent key is 0 without a message; only a value that is present but unusable is reported.
  if (!v) return 0;
  if (v->kind == engine::DataValue::Kind::Int) {
    // An integer outside the 32-bit range falls through to the message at the end instead of being
    // cut down.
    if (v->integer >= std::numeric_limits<int32_t>::min() && v->integer <= std::numeric_limits<int32_t>::max())
      return int32_t(v->integer);
  } else if (v->kind == engine::DataValue::Kind::Float) {
    // A whole number written as a float is accepted: 12.0 reads as 12, while 12.5 is reported.
    if (v->real == double(int64_t(v->real)) && std::abs(v->real) < 2147483648.0) return int32_t(v->real);
  } else if (v->is_string()) {
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(v->text.c_str(), &end, 10);
    // The whole string must be used up: "12" passes, "12a" stops at the letter and is reported. An
    // empty string needs its own test, since parsing it also ends at the terminator.
    if (!v->text.empty() && *end == '\0' && errno == 0 && n >= std::numeric_limits<int32_t>::min() &&
        n <= std::numeric_limits<int32_t>::max())
      return int32_t(n);
  }
  engine::log(where + ": \"" + key + "\" should be an integer, not " + v->kind_name() + "; read as 0");
  return 0;
}

std::string read_text(const engine::DataValue& element, const char* key, const std::string& where) {
  const engine::DataValue* v = element.get(key);
  if (!v) return "";
  if (v->is_string()) return v->text;
  engine::log(where + ": \"" + key + "\" should be text, not " + v->kind_name());
  return "";
}

}  // namespace

TankPropertyJson& TankPropertyJson::instance(engine::Runtime& runtime) {
  return runtime.single_instance<TankPropertyJson>();
}

void TankPropertyJson::on_create() {
  auto data = runtime().assets().load_json(kAssetPath);
  if (!data) {
    // The map stays empty after this, so getTankProperty answers with empty rows.
    engine::log(std::string(kAssetPath) + ": the tank table could not be read; no tanks are known");
    return;
  }
  load(*data, kAssetPath);
}

// Both containers are cleared before the root is checked, so a bad root leaves an empty table, not
// the previous one.
void TankPropertyJson::load(const engine::DataValue& root, std::string_view source) {
  m_data.clear();
  m_types.clear();
  if (!root.is_array()) {
    engine::log(std::string(source) + ": the tank table's root should be an array, not " + root.kind_name());
    return;
  }
  for (std::size_t i = 0; i < root.items.size(); ++i) {
    const engine::DataValue& e = root.items[i];
    std::string where = std::string(source) + ": element " + std::to_string(i);
    TankProperty row;
    if (!e.is_object()) {
      engine::log(where + " should be an object, not " + e.kind_name() + "; skipped");
      continue;
    }
    // An empty object skips the reads but is still stored, as a row of type 0.
    if (!e.members.empty()) {
      row.m_type = read_int(e, "Type", where);
      row.m_name = read_text(e, "Name", where);
      std::string avatar = read_text(e, "Avatar", where);
      // The folder is added only to a non-empty name, so an empty m_avatar still means no picture.
      row.m_avatar = avatar.empty() ? "" : "Sprites/TankShop/" + avatar;
      row.m_health = read_int(e, "Health", where);
      row.m_armor = read_int(e, "Armor", where);
      row.m_speed = read_int(e, "Speed", where);
      row.m_damage = read_int(e, "Damage", where);
      row.m_reload = read_int(e, "Reload", where);
      row.m_cost = read_int(e, "Cost", where);
      // Keys are matched by exact spelling, so a table that wrote "CostHealth" would get 0 here
      // without a message.
      row.m_cost_health = read_int(e, "CostHealt", where);
      row.m_cost_armor = read_int(e, "CostArmor", where);
      row.m_cost_damage = read_int(e, "CostDamage", where);
      row.m_cost_speed = read_int(e, "CostSpeed", where);
      row.m_cost_reload = read_int(e, "CostReload", where);
      row.m_hide = read_int(e, "Hide", where);
    }
    // A later row of the same type wins but keeps the first one's place in the order.
    if (!m_data.count(row.m_type)) m_types.push_back(row.m_type);
    // Must follow the count test above, or the type would always be found and never listed. Types
    // 3, 1, 3 give the order 3, 1 with the second row for 3.
    m_data[row.m_type] = row;
  }
}

TankProperty TankPropertyJson::getTankProperty(int32_t type) const {
  auto it = m_data.find(type);
  return it == m_data.end() ? TankProperty{} : it->second;
}

#pragma once
// The tank table "Json/TankProperty", loaded once when the single instance is created and kept
// for the whole run.
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/tank/tank_property.h"

namespace engine {
struct DataValue;
class Runtime;
}

class TankPropertyJson : public engine::Component {
  TREADFIRE_COMPONENT(TankPropertyJson)
 public:
  static constexpr std::string_view kAssetPath = "Json/TankProperty";

  // The single instance of the runtime (loads the table on first access).
  static TankPropertyJson& instance(engine::Runtime& runtime);

  std::map<int32_t, TankProperty> m_data;

  void on_create() override;

  // The row of that type; an empty row (type 0) when there is none.
  TankProperty getTankProperty(int32_t type) const;
  bool has(int32_t type) const { return m_data.count(type) != 0; }
  // Every type in the order each first appeared in the file.
  const std::vector<int32_t>& getTypes() const { return m_types; }
  int32_t Size() const { return int32_t(m_data.size()); }

  // Reads a parsed table; messages name `source` and the element. Replaces what was loaded.
  void load(const engine::DataValue& root, std::string_view source);

 private:
  std::vector<int32_t> m_types;
};

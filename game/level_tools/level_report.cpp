/*
 * Sums up one level as a single line of JSON, using the map in two ways. Enemies and buildings are
 * counted from the class names in the map data, while pickups, kills and coins come from the
 * objects bound into a scratch runtime, built inactive. The coin values must be known before the
 * object tree is walked, because each money throw is priced with them. The totals then feed an
 * income estimate, which is set beside the plan's figure when the name carries a campaign number.
 */
#include "game/level_tools/level_report.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/tiled/load_map.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/level/level_containers.h"
#include "engine/level/map_binding.h"
#include "engine/level/map_properties.h"
#include "game/autoplay/level_view.h"
#include "game/bonus/money_bonus.h"
#include "game/bonus/money_bonus_move_to_player.h"
#include "game/bonus/money_value.h"
#include "game/damage/money_throw.h"
#include "game/damage/preload_money.h"
#include "game/damage/score_throw_value.h"
#include "game/level/level_checker.h"
#include "game/level/level_scene.h"
#include "game/level_flow/next_scene.h"

using Json = nlohmann::ordered_json;

namespace {

// The economy model's assumptions: three coins in four are picked up, and the double-money
// buff is on.
constexpr double kPickupRate = 0.75;
constexpr double kMoneyBoost = 2.0;

// The content plan's expected kills and income per campaign level (levels 1..28).
constexpr std::array<int, 28> kPlanKills = {5,  8,  10, 13, 13, 15, 16, 19, 19, 21, 21, 33, 33, 10,
                                            18, 22, 18, 31, 21, 31, 30, 33, 27, 32, 35, 36, 60, 7};
// Level N sits at index N - 1 in both tables. Keep them the same length: the range test in
// level_report looks at this one only and then indexes both.
constexpr std::array<int, 28> kPlanIncome = {162,  260,  325,  404,  648,  480,  653,  768,  1060, 776,
                                             1069, 1530, 1959, 1200, 1388, 2009, 1335, 2406, 1661, 3068,
                                             2378, 2798, 2404, 3120, 3084, 3555, 5899, 2220};

// An object with neither component is worth 0, and MoneyBonus wins if both are present.
int coin_base(const engine::Object& o) {
  if (auto* c = o.get_component<MoneyBonus>()) return c->m_money;
  if (auto* c = o.get_component<MoneyBonusMoveToPlayer>()) return c->m_money;
  return 0;
}

// What one coin of each kind pays (no buff), read from the coin templates.
std::map<PreloadMoney::NameMoney, int> coin_pay(engine::Runtime& scratch) {
  std::map<PreloadMoney::NameMoney, int> pay;
  for (auto& [kind, path] : PreloadMoney::prefab_paths()) {
    // The fallback for a template that does not load or instantiate: the kind counts as a coin
    // with a base of 1.
    pay[kind] = bonus::kMoneyMultiplier;
    if (auto t = scratch.assets().load_template(path)) {
      engine::InstantiateOptions options;
      options.force_inactive = true;
      if (engine::Object* coin = engine::instantiate(*t, scratch.scene(), options)) {
        pay[kind] = coin_base(*coin) * bonus::kMoneyMultiplier;
        engine::destroy(coin);
      }
    }
  }
  return pay;
}

// A number is accepted as well as text, so a property typed as the int 5 is reported as "5". Null
// props and an absent key both give an empty string.
std::string string_property(const engine::MapProperties* props, const char* key) {
  if (!props) return "";
  if (const std::string* s = props->get<std::string>(key)) return *s;
  if (const int* i = props->get<int>(key)) return std::to_string(*i);
  return "";
}

// Cuts the prefix only at the very start: "Level/Enemy" becomes "Enemy", and "Enemy" stays as it
// is.
std::string strip_level_prefix(std::string path) {
  if (path.rfind("Level/", 0) == 0) path.erase(0, 6);
  return path;
}

}  // namespace

int level_report(const std::string& name, std::ostream& out, std::ostream& err) {
  engine::Runtime scratch;
  std::string file = name;
  // The length test comes first because size() - 4 would wrap around for a shorter name. A name
  // ending in .tmj is used as the path itself; anything else is looked up as a level name.
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".tmj") != 0) {
    std::optional<std::string> found = level_map_file(scratch, name);
    if (!found) {
      err << name << ": no level of that name (levels/" << name << ".tmj)\n";
      return 1;
    }
    file = *found;
  }
  engine::tiled::LoadResult loaded = engine::tiled::load_map(file);
  if (!loaded.map) {
    for (auto& d : loaded.diagnostics) err << d.text() << "\n";
    // Makes sure that a failed load without diagnostics still prints a reason.
    if (loaded.diagnostics.empty()) err << file << ": cannot read the map\n";
    return 1;
  }
  const engine::tiled::Map& map = *loaded.map;

  // What the checker says about it.
  int errors = 0, warnings = 0;
  for (auto& d : check_level_file(file))
    (d.severity == engine::tiled::Severity::Error ? errors : warnings)++;

  // Kinds by the classes the map places in the two counted containers.
  std::map<std::string, int> enemies, buildings;
  for (const auto& layer : map.object_layers)
    for (const auto& object : layer.objects) {
      std::string container = strip_level_prefix(engine::container_path(layer, object));
      // Objects without a class have no kind to be counted under. The container has to match
      // exactly, so a path such as "Enemy/Group" is not counted.
      if (object.class_name.empty()) continue;
      if (container == "Enemy") enemies[object.class_name]++;
      else if (container == "Building") buildings[object.class_name]++;
    }

  // The rest from the objects as built (inactive: nothing runs).
  std::map<PreloadMoney::NameMoney, int> pay = coin_pay(scratch);
  engine::MapBindOptions options;
  options.build_inactive = true;
  engine::MapBindResult bound = engine::bind_map(map, scratch.scene(), options);
  std::map<std::string, int> pickups;
  for (auto kind : {autoplay::PickupKind::Health, autoplay::PickupKind::Shield, autoplay::PickupKind::Coin,
                    autoplay::PickupKind::Effect})
    pickups[autoplay::pickup_kind_name(kind)] = 0;
  int coins_placed = 0, kills = 0;
  // A double, since a mean can be half a coin: a bronze maximum of 4 averages (1 + 4) / 2 = 2.5
  // coins and a silver maximum of 1 averages 0.5. Rounding waits until the report is written.
  double drops = 0;
  // The lambda receives itself as self so that it can recurse. A pickup ends its branch at once:
  // its children are not visited, and it adds neither a kill nor a drop.
  auto visit = [&](auto&& self, const engine::Object& o) -> void {
    if (std::optional<autoplay::PickupKind> kind = autoplay::pickup_kind(o)) {
      pickups[autoplay::pickup_kind_name(*kind)]++;
      if (*kind == autoplay::PickupKind::Coin) coins_placed += coin_base(o) * bonus::kMoneyMultiplier;
      return;
    }
    if (auto* s = o.get_component<ScoreThrowValue>(); s && s->m_is_kill) kills++;
    // TrowMoney throws 1..bronze, 0..silver and 0..gold coins: the means are what one death pays.
    if (auto* m = o.get_component<MoneyThrow>())
      drops += (1.0 + m->m_max_bronze) / 2 * pay[PreloadMoney::NameMoney::BRONZE] +
               m->m_max_silver / 2.0 * pay[PreloadMoney::NameMoney::SILVER] +
               m->m_max_gold / 2.0 * pay[PreloadMoney::NameMoney::GOLD];
    for (std::size_t i = 0; i < o.child_count(); ++i) self(self, *o.child(i));
  };
  // Without a bound level the walk is skipped and the report still comes out, with zero counts and
  // an empty title and mission.
  if (bound.level) visit(visit, *bound.level);
  const engine::MapProperties* props = bound.level ? bound.level->get_component<engine::MapProperties>() : nullptr;

  auto kinds = [](const std::map<std::string, int>& by_kind) {
    Json j;
    int total = 0;
    // Starts as an object so that a level with no entries prints {} and not null.
    Json k = Json::object();
    for (auto& [kind, n] : by_kind) {
      k[kind] = n;
      total += n;
    }
    j["total"] = total;
    j["by_kind"] = std::move(k);
    return j;
  };
  // Coins are scaled by 0.75 * 2 = 1.5, but the pay per kill is not: 100 placed and 60 dropped
  // give 240, plus kCoinsPerKill for each kill.
  double estimate = kPickupRate * kMoneyBoost * (coins_placed + drops) + NextScene::kCoinsPerKill * kills;

  Json report;
  report["level"] = name;
  report["file"] = file;
  report["title"] = string_property(props, "title");
  report["mission"] = string_property(props, "mission");
  report["size"] = {map.width, map.height};
  report["enemies"] = kinds(enemies);
  report["buildings"] = kinds(buildings);
  report["pickups"] = pickups;
  report["kills"] = kills;
  report["coins"] = {{"placed", coins_placed}, {"expected_drops", std::lround(drops)}};
  Json money;
  money["estimate"] = std::lround(estimate);
  int number = 0;
  // atoi stops at the first non-digit, so "level_3" and "level_3.tmj" both give 3. A name without
  // digits after the prefix gives 0 and gets no plan figures, as does a path that starts with a
  // folder.
  if (name.rfind("level_", 0) == 0) number = std::atoi(name.c_str() + 6);
  if (number >= 1 && number <= int(kPlanIncome.size())) {
    money["plan"] = kPlanIncome[std::size_t(number - 1)];
    money["plan_kills"] = kPlanKills[std::size_t(number - 1)];
    // Rounded to two decimals: an estimate of 500 on level 4, planned at 404, gives 1.24.
    money["ratio"] = std::round(estimate / kPlanIncome[std::size_t(number - 1)] * 100) / 100;
  }
  report["money"] = std::move(money);
  report["problems"] = {{"errors", errors}, {"warnings", warnings}};
  out << report.dump() << "\n";
  // Problems found by the checker are only reported; they do not change the exit code.
  return 0;
}

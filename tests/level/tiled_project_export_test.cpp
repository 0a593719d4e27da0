// The exported Tiled project: it parses, every class is a template the game has, and every
// member, written back with its default as a map would, is a setting that template takes.
// (CTest's tiled_project_current keeps the committed project equal to a fresh export.)
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/level/property_override.h"
#include "game/level/content_checker.h"
#include "game/level_tools/tiled_project_export.h"
#include "game/register_game.h"

namespace {

// A member as Tiled saves it on an object that sets it.
engine::tiled::Property property_of(const nlohmann::json& member) {
  const std::string type = member["type"];
  const nlohmann::json& v = member["value"];
  engine::tiled::Property p{member["name"], std::string()};
  if (type == "bool") p.value = v.get<bool>();
  else if (type == "int") p.value = v.get<int>();
  else if (type == "float") p.value = v.get<double>();
  else if (type == "color") {
    const std::string text = v;  // #AARRGGBB
    auto byte = [&](int at) { return float(std::stoi(text.substr(std::size_t(at), 2), nullptr, 16)) / 255.0f; };
    p.value = engine::Color{byte(3), byte(5), byte(7), byte(1)};
  } else p.value = v.get<std::string>();
  return p;
}

TEST(TiledProjectExport, EveryClassIsATemplateAndEveryMemberASettingItTakes) {
  game::register_game_components();
  nlohmann::json project = nlohmann::json::parse(tiled_project_text());
  ASSERT_TRUE(project["propertyTypes"].is_array());

  std::map<std::string, std::set<std::string>> enums;
  std::set<std::string> classes;
  engine::Runtime scratch;
  const engine::tiled::Map map;
  for (const auto& type : project["propertyTypes"]) {
    if (type["type"] == "enum") {
      enums[type["name"]] = type["values"].get<std::set<std::string>>();
      continue;
    }
    const std::string path = type["name"];
    classes.insert(path);
    auto t = scratch.assets().load_template(path);
    ASSERT_TRUE(t) << path << " is not a template";
    engine::InstantiateOptions options;
    options.force_inactive = true;
    engine::Object* root = engine::instantiate(*t, scratch.scene(), options);
    ASSERT_TRUE(root) << path;
    for (const auto& member : type["members"]) {
      const std::string name = member["name"];
      if (member.contains("propertyType")) {
        const std::string value = member["value"];
        ASSERT_TRUE(enums.count(member["propertyType"])) << path << " " << name << ": enum listed after its use";
        if (member["propertyType"] != "Sound" && member["propertyType"] != "Music" && !value.empty()) {
          EXPECT_TRUE(enums[member["propertyType"]].count(value)) << path << " " << name << ": default " << value;
        }
      }
      if (member["type"] == "object") continue;  // names an object of the map
      std::string error;
      EXPECT_TRUE(engine::apply_property_override(*root, property_of(member), map, error)) << path << " " << name << ": " << error;
    }
    engine::destroy(root);
    scratch.tick(0);
  }
  // Every template file is offered, so the editor lists what the levels may place.
  for (const std::string& path : shipped_template_paths()) EXPECT_TRUE(classes.count(path)) << path;
  EXPECT_TRUE(classes.count("Prefabs/AI/Road"));
}

}  // namespace

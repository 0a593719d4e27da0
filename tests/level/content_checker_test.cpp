// The content check of treadfire --check-levels: a misspelled resource name or override key in
// any shipped template, or a gun without the children it fires from, fails the check, naming the
// file, the place and what is missing. Each
// fixture folder hides one shipped file with a broken copy. (CTest's check_shipped_levels runs
// the check over the shipped content itself.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/assets/component_registry.h"
#include "game/level/level_checker.h"
#include "game/register_game.h"

namespace {

const std::string kContentFixtures = TREADFIRE_TEST_FIXTURES "/content/";

int check_everything_with(const std::string& folder, std::string& out) {
  game::register_game_components();
  setenv("TREADFIRE_ASSETS", (kContentFixtures + folder).c_str(), 1);
  std::ostringstream text;
  int code = check_levels({}, text);
  unsetenv("TREADFIRE_ASSETS");
  out = text.str();
  return code;
}

TEST(ContentChecker, EveryResourcePathSettingDeclaresItsKind) {
  game::register_game_components();
  auto& registry = engine::ComponentRegistry::global();
  for (const std::string& name : registry.names())
    for (const engine::FieldInfo& f : registry.find(name)->fields)
      if (f.expected == engine::FieldReader<engine::AssetPath>::expected)
        EXPECT_NE(f.resource, engine::ResourceKind::None) << name << "." << f.name << " is unseen by the checker";
}

TEST(ContentChecker, EveryMisspelledNameFailsWithFileAndPlace) {
  struct Case {
    const char* folder;
    const char* expected;  // after the fixture folder
  };
  const Case cases[] = {
      {"sprite", "/Prefabs/Level/Crate.json: children/0/components/0/m_sprite: setting 'm_sprite' of SpriteRenderer: "
                 "no sprite 'Sprites/Decor/crat'"},
      {"sound", "/Prefabs/Tank/Player/Tank_1.json: overrides/PlayerStatsScript.SoundDead: setting 'SoundDead' of "
                "PlayerStatsScript: no sound 'expll'"},
      {"template", "/Prefabs/Tank/Player/Tank_3.json: replace/turret/gun:GunScript/Bullet: setting 'Bullet' of "
                   "GunBurstScript: no template 'Prefabs/Tank/Bulet'"},
      {"override", "/Prefabs/Camera/CameraRig_2.json: overrides/Pivot/Main Camera:Camera.m_dept: unknown setting "
                   "'m_dept' of Camera"},
      {"scene", "/scenes/title.json: objects/10/children/3/components/4/m_scene: setting 'm_scene' of SceneButton: no "
                "scene 'level_l'"},
      {"muzzle", "/Prefabs/Tank/Player/Tank_8.json: turret/gun: GunR300 has no child 'Fire1' to fire from"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(check_everything_with(c.folder, out), 1) << c.folder << "\n" << out;
    EXPECT_NE(out.find(kContentFixtures + c.folder + c.expected), std::string::npos) << c.folder << "\n" << out;
  }
}

}  // namespace

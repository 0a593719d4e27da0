// treadfire --watch: the file watch sees saves, and the reloader, driven by hand, rebuilds the
// level from a saved map, keeps the player where it was, and leaves the level running with the
// checker's lines on screen while the map is half saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "game/level_tools/file_watch.h"
#include "game/level_tools/level_reloader.h"
#include "game/tank/player_stats_script.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A folder of this test's own, so runs in parallel (other builds, other presets) never share it.
fs::path fresh_dir(const char* name) {
  std::string tmpl = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  return mkdtemp(tmpl.data());
}

TEST(FileWatch, ReportsEachChangeOnce) {
  fs::path dir = fresh_dir("treadfire_file_watch");
  write(dir / "a.json", "{}");
  FileWatch watch;
  watch.set_files({(dir / "a.json").string(), (dir / "b.json").string()});
  EXPECT_TRUE(watch.changed().empty());
  write(dir / "a.json", "{\"x\": 1}");
  EXPECT_EQ(watch.changed(), std::vector<std::string>{(dir / "a.json").string()});
  EXPECT_TRUE(watch.changed().empty());
  write(dir / "b.json", "{}");  // made after the watch began
  fs::remove(dir / "a.json");
  EXPECT_EQ(watch.changed().size(), 2u);
  fs::remove_all(dir);
}

class LevelReloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fresh_dir("treadfire_reload_assets");
    fs::create_directories(root_ / "levels");
    fs::create_directory_symlink(fs::absolute(TREADFIRE_SOURCE_ASSETS "/levels/tilesets"), root_ / "levels/tilesets");
    std::ifstream in(TREADFIRE_SOURCE_ASSETS "/levels/level_test.tmj");
    map_ = nlohmann::json::parse(in);
    // The test map has a spawn marker; a level's player comes from a spawn template.
    map_["layers"].push_back({{"id", 90}, {"name", "Spawns"}, {"type", "objectgroup"}, {"x", 0}, {"y", 0},
                              {"opacity", 1}, {"visible", true},
                              {"properties", {{{"name", "container"}, {"type", "string"}, {"value", "/Spawns"}}}},
                              {"objects", {{{"id", 90}, {"name", "spawn_pl1"}, {"type", "Prefabs/Level/PlayerSpawn_1"},
                                            {"x", 240.0}, {"y", 800.0}, {"width", 80}, {"height", 80},
                                            {"rotation", 0}, {"visible", true}}}}});
    save();
    setenv("TREADFIRE_ASSETS", root_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TREADFIRE_ASSETS");
    fs::remove_all(root_);
  }
  void save() { write(root_ / "levels/watch_me.tmj", map_.dump(1)); }
  nlohmann::json& enemy_layer() {
    for (auto& l : map_["layers"])
      if (l["name"] == "Enemy") return l;
    return map_;
  }
  engine::Object* tank(test::Scenario& s) {
    std::vector<PlayerStatsScript*> found;
    for (std::size_t i = 0; i < s.scene().root_count(); ++i) s.scene().root(i)->get_components_in_children(found);
    return found.empty() ? nullptr : &found[0]->object();
  }

  fs::path root_;
  nlohmann::json map_;
};

TEST_F(LevelReloaderTest, ASavedMapReloadsAndTheHalfSavedOneIsShownNotLoaded) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("watch_me"));
  LevelReloader reloader;
  EXPECT_FALSE(reloader.poll(s.runtime()));  // starts watching
  ASSERT_FALSE(reloader.watched_files().empty());
  EXPECT_FALSE(reloader.poll(s.runtime())) << "nothing changed";

  engine::Object* player = tank(s);
  ASSERT_NE(player, nullptr);
  const engine::Vec3 moved = player->position() + engine::Vec3{1.5f, 0, 0};
  player->set_position(moved);
  enemy_layer()["objects"].erase(1);
  save();
  EXPECT_TRUE(reloader.poll(s.runtime()));
  for (int i = 0; i < 5; ++i) {
    s.step();
    reloader.update(s.runtime());
  }
  EXPECT_EQ(s.find("Level/Enemy")->child_count(), 1u);
  ASSERT_NE(tank(s), nullptr);
  EXPECT_NEAR(tank(s)->position().x, moved.x, 0.2);
  EXPECT_NEAR(tank(s)->position().y, moved.y, 0.2);
  EXPECT_FALSE(reloader.poll(s.runtime()));  // watches the new scene

  write(root_ / "levels/watch_me.tmj", map_.dump(1).substr(0, 200));  // an editor mid-save
  EXPECT_FALSE(reloader.poll(s.runtime()));
  ASSERT_FALSE(reloader.messages().empty());
  EXPECT_NE(reloader.messages()[0].find("watch_me.tmj"), std::string::npos) << reloader.messages()[0];
  engine::Object* shown = s.find("WatchMessages/Text");
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->get_component<engine::Text>()->text.find("watch_me.tmj"), std::string::npos);
  s.step(2);
  EXPECT_EQ(s.find("Level/Enemy")->child_count(), 1u) << "the running level stays";
}

}  // namespace

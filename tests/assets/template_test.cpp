#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "support/probe_component.h"

namespace {

using test::Probe;

struct TemplateTest : ::testing::Test {
  engine::Runtime rt;
  void SetUp() override {
    test::register_probe();
    rt.assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/assets"});
  }
};

TEST_F(TemplateTest, BuildsTreeWithSettingsReferencesAndLayer) {
  auto t = rt.assets().load_template("Prefabs/Test/Thing");
  ASSERT_TRUE(t);
  engine::InstantiateOptions at;
  at.set_transform = true;
  at.position = {1, 2, 0};
  engine::Object* o = engine::instantiate(*t, rt.scene(), at);
  auto* p = o->get_component<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_value, 3);
  EXPECT_FLOAT_EQ(p->m_speed, 2.5f);
  EXPECT_EQ(p->m_mode, test::ProbeMode::MOVE_WAYPOINTS);
  EXPECT_EQ(p->m_list, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p->m_target.get(), o->find("turret/gun"));
  EXPECT_EQ(p->m_prefab.path, "Prefabs/Test/Thing");
  EXPECT_EQ(o->layer(), engine::layer_index("Enemy"));
  EXPECT_EQ(o->tag(), "Enemy");
  EXPECT_EQ(p->creates, 1);
  EXPECT_EQ(p->enables, 1);
  EXPECT_NEAR(o->find("turret/gun")->position().x, 0.5f, 1e-5) << "the turret's 90 degree turn moves the gun";
  EXPECT_NEAR(o->find("turret/gun")->position().y, 2.0f, 1e-5);
}

TEST_F(TemplateTest, DerivedTemplateOverridesItsBase) {
  auto t = rt.assets().load_template("Prefabs/Test/Derived");
  ASSERT_TRUE(t);
  engine::Object* o = engine::instantiate(*t, rt.scene());
  EXPECT_EQ(o->name(), "Derived");
  EXPECT_EQ(o->get_component<Probe>()->m_value, 9);
  EXPECT_EQ(o->position(), (engine::Vec3{4, 5, 0}));
  EXPECT_EQ(o->get_component<Probe>()->m_target.get(), o->find("turret/gun"));
}

TEST_F(TemplateTest, BadFilesGiveOneClearMessagePerFault) {
  engine::LoadErrors errors;
  auto t = rt.assets().load_template("Prefabs/Test/Broken", errors);
  ASSERT_TRUE(t) << "what can be read still loads";
  ASSERT_EQ(errors.messages.size(), 4u);
  EXPECT_NE(errors.messages[0].find("Broken.json: components/0: unknown component 'NoSuchComponent'"), std::string::npos)
      << errors.messages[0];
  EXPECT_NE(errors.messages[1].find("components/1/m_value: setting 'm_value' of Probe should be an integer, not a string"),
            std::string::npos)
      << errors.messages[1];
  EXPECT_NE(errors.messages[2].find("unknown setting 'm_unknown' of Probe (known: m_value"), std::string::npos)
      << errors.messages[2];
  EXPECT_NE(errors.messages[3].find("colour: unknown key 'colour'"), std::string::npos) << errors.messages[3];
  engine::Object* o = engine::instantiate(*t, rt.scene());
  EXPECT_FLOAT_EQ(o->get_component<Probe>()->m_speed, 1.5f);

  engine::LoadErrors torn;
  EXPECT_FALSE(rt.assets().load_template("Prefabs/Test/Torn", torn));
  ASSERT_EQ(torn.messages.size(), 1u);
  EXPECT_NE(torn.messages[0].find("Torn.json: not valid JSON: line 1, column"), std::string::npos) << torn.messages[0];

  engine::LoadErrors missing;
  EXPECT_FALSE(rt.assets().load_template("Prefabs/Test/Nothing", missing));
  EXPECT_NE(missing.messages.at(0).find("no such template"), std::string::npos);
}

TEST_F(TemplateTest, ResourcePathsMayNotLeaveTheAssetFolders) {
  for (const char* bad : {"../secret", "/etc/passwd", "Prefabs/../../x", "a\\b", "", "a//b", "C:x"})
    EXPECT_FALSE(engine::Assets::valid_resource_path(bad)) << bad;
  EXPECT_TRUE(engine::Assets::valid_resource_path("Prefabs/Tank/Player/Tank_3"));
  engine::LoadErrors errors;
  EXPECT_FALSE(rt.assets().load_template("../assets/Prefabs/Test/Thing", errors));
}

TEST_F(TemplateTest, ForcedInactiveBuildRunsNoHooksUntilActivated) {
  auto t = rt.assets().load_template("Prefabs/Test/Thing");
  engine::InstantiateOptions options;
  options.force_inactive = true;
  engine::Object* o = engine::instantiate(*t, rt.scene(), options);
  auto* p = o->get_component<Probe>();
  EXPECT_EQ(p->creates, 0);
  o->set_active(true);
  EXPECT_EQ(p->creates, 1);
  EXPECT_EQ(p->enables, 1);
}

}  // namespace

// Files no editor writes: absurd nesting and numbers no setting can hold. Each is reported with
// its file and place, and nothing crashes or wraps silently.
struct HostileTemplate {
  const char* name;
  std::string (*text)();
  const char* said;
};

std::string nested_children(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "{\"children\": [";
  s += "{}";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s;
}

std::string probe_with(const std::string& setting) {
  return R"({"components": [{"type": "Probe", )" + setting + "}]}";
}

TEST_F(TemplateTest, HostileFilesAreReportedNotObeyed) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/treadfire-hostile-XXXXXX";
  fs::path root = mkdtemp(tmpl);
  const HostileTemplate cases[] = {
      {"DeepJson", [] { return nested_children(20000); }, "line 1, column 897: arrays and objects nest deeper than 128"},
      {"DeepChildren", [] { return nested_children(40); }, "children nest deeper than 32 levels"},
      {"IntBeyondRange", [] { return probe_with(R"("m_value": 5000000000)"); },
       "setting 'm_value' of Probe should be a whole number in -2147483648..2147483647, not 5000000000"},
      {"RealBeyondFloat", [] { return probe_with(R"("m_speed": 1e300)"); },
       "at components/0/m_speed: the number 1e+300 is beyond the range"},
      {"RealForInt", [] { return probe_with(R"("m_value": 3e20)"); }, "should be a whole number in"},
      {"BadEnumNumber", [] { return probe_with(R"("m_mode": 77)"); }, "setting 'm_mode' of Probe should be"},
  };
  for (const HostileTemplate& c : cases) {
    std::ofstream(root / (std::string(c.name) + ".json")) << c.text();
  }
  // A chain of templates, each the child of the one before, deeper than any real one.
  for (int i = 0; i < 40; ++i)
    std::ofstream(root / ("Chain" + std::to_string(i) + ".json"))
        << R"({"children": [{"template": "Chain)" << i + 1 << R"("}]})";
  std::ofstream(root / "Chain40.json") << "{}";

  rt.assets().set_roots({root.string()});
  for (const HostileTemplate& c : cases) {
    engine::LoadErrors errors;
    rt.assets().load_template(c.name, errors);
    std::string all;
    for (auto& m : errors.messages) all += m + "\n";
    EXPECT_NE(all.find(c.said), std::string::npos) << c.name << ":\n" << all;
    EXPECT_NE(all.find(c.name + std::string(".json")), std::string::npos) << c.name << " names the file:\n" << all;
  }
  engine::LoadErrors chain;
  rt.assets().load_template("Chain0", chain);
  std::string all;
  for (auto& m : chain.messages) all += m + "\n";
  EXPECT_NE(all.find("templates include each other deeper than 32 levels"), std::string::npos) << all;
  fs::remove_all(root);
}

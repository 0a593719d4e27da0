/*
 * Loads JSON templates by resource path, builds object trees from them in a runtime's scene, and
 * checks the objects and the error messages. Faults can come from two stages: load_template()
 * reports what the file alone reveals, and instantiate() reports what shows only against the built
 * tree. Component types must be registered before a load, because unknown type names are reported
 * there. Most tests read the fixture folder, while the one for hostile files writes its own and
 * points the asset roots at it.
 */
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
  // gtest makes a new fixture object for each test, so templates, scene and roots set in one test
  // do not reach the next.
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
  // The reference must point at the gun inside this built tree, which is why it is compared with a
  // lookup from the new root.
  EXPECT_EQ(p->m_target.get(), o->find("turret/gun"));
  EXPECT_EQ(p->m_prefab.path, "Prefabs/Test/Thing");
  EXPECT_EQ(o->layer(), engine::layer_index("Enemy"));
  EXPECT_EQ(o->tag(), "Enemy");
  EXPECT_EQ(p->creates, 1);
  EXPECT_EQ(p->enables, 1);
  // The root was placed at (1, 2), so the gun ends half a unit to its left at the same height: 1 -
  // 0.5 = 0.5.
  EXPECT_NEAR(o->find("turret/gun")->position().x, 0.5f, 1e-5) << "the turret's 90 degree turn moves the gun";
  EXPECT_NEAR(o->find("turret/gun")->position().y, 2.0f, 1e-5);
}

TEST_F(TemplateTest, DerivedTemplateOverridesItsBase) {
  auto t = rt.assets().load_template("Prefabs/Test/Derived");
  ASSERT_TRUE(t);
  engine::Object* o = engine::instantiate(*t, rt.scene());
  EXPECT_EQ(o->name(), "Derived");
  EXPECT_EQ(o->get_component<Probe>()->m_value, 9);
  // No transform is passed to instantiate() here, so the position comes from the template.
  EXPECT_EQ(o->position(), (engine::Vec3{4, 5, 0}));
  EXPECT_EQ(o->get_component<Probe>()->m_target.get(), o->find("turret/gun"));
}

TEST_F(TemplateTest, VariantRemovesReplacesAndAddsOnItsBase) {
  auto t = rt.assets().load_template("Prefabs/Test/Variant");
  ASSERT_TRUE(t);
  engine::LoadErrors errors;
  engine::InstantiateOptions options;
  options.errors = &errors;
  engine::Object* o = engine::instantiate(*t, rt.scene(), options);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.messages.front();
  EXPECT_EQ(o->name(), "Variant");
  // Root: the base's Probe stays, its Link is gone, the variant's own Probe follows.
  ASSERT_EQ(o->component_count(), 2u);
  EXPECT_EQ(o->get_component<test::Link>(), nullptr);
  auto* first = dynamic_cast<Probe*>(o->component(0));
  ASSERT_NE(first, nullptr);
  // The two Probes on the root are told apart by value: 1 is the base's and 2 the variant's, which
  // also proves their order.
  EXPECT_EQ(first->m_value, 1);
  EXPECT_EQ(first->m_target.get(), o->find("turret/gun"));
  EXPECT_EQ(dynamic_cast<Probe*>(o->component(1))->m_value, 2);
  EXPECT_EQ(o->find("hint"), nullptr);
  EXPECT_EQ(o->find("turret")->component_count(), 0u);
  // The gun: the replacement takes the Probe's place, additions come after it.
  engine::Object* gun = o->find("turret/gun");
  ASSERT_EQ(gun->component_count(), 3u);
  auto* swapped = dynamic_cast<test::Link*>(gun->component(0));
  ASSERT_NE(swapped, nullptr);
  EXPECT_EQ(swapped->m_target.get(), o->find("turret/gun/muzzle")) << "references reach what the variant added";
  EXPECT_EQ(dynamic_cast<test::Link*>(gun->component(1))->m_target.get(), o->find("turret"));
  auto* added = dynamic_cast<Probe*>(gun->component(2));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->m_value, 8) << "overrides apply after the edits";
  EXPECT_EQ(added->creates, 1);
  EXPECT_NEAR(o->find("turret/gun/muzzle")->position().y, 2.0f, 1e-5) << "an object's own keys can be overridden";

  // The base itself is untouched by its variants.
  engine::Object* base = engine::instantiate(*rt.assets().load_template("Prefabs/Test/Base"), rt.scene());
  // Two again, the Probe and the Link that the variant dropped. Building the base after the
  // variant would show edits that had leaked into shared template data.
  EXPECT_EQ(base->component_count(), 2u);
  EXPECT_NE(base->find("hint/arrow"), nullptr);
  EXPECT_NE(base->find("turret/gun")->get_component<Probe>(), nullptr);
}

TEST_F(TemplateTest, VariantEditsThatMissNameFileAndPlace) {
  engine::LoadErrors load;
  // Loading finds the faults that need no tree: a component type nobody registered and a key the
  // format does not know. The template is still returned, so the remaining edits can be tried
  // below.
  auto t = rt.assets().load_template("Prefabs/Test/BadVariant", load);
  ASSERT_TRUE(t);
  ASSERT_EQ(load.messages.size(), 2u);
  EXPECT_NE(load.messages[0].find("BadVariant.json: remove/1: unknown component 'NoSuchType'"), std::string::npos)
      << load.messages[0];
  EXPECT_NE(load.messages[1].find("BadVariant.json: add/turret/gun/component: unknown key 'component'"),
            std::string::npos)
      << load.messages[1];

  // A second list keeps the build's messages apart from those of the load.
  engine::LoadErrors built;
  engine::InstantiateOptions options;
  options.errors = &built;
  engine::instantiate(*t, rt.scene(), options);
  // The messages follow the order of the work: removals, replacements, then overrides. The number
  // after "remove/" is the place in the file's list, so entry 1, already reported by the load, is
  // absent here and 0 is followed by 2.
  ASSERT_EQ(built.messages.size(), 5u);
  EXPECT_NE(built.messages[0].find("BadVariant.json: remove/0: no child 'nobody'"), std::string::npos)
      << built.messages[0];
  EXPECT_NE(built.messages[1].find("BadVariant.json: remove/2: object 'hint' has no Probe"), std::string::npos)
      << built.messages[1];
  EXPECT_NE(built.messages[2].find("BadVariant.json: replace/turret/barrel:Probe: no child 'turret/barrel'"),
            std::string::npos)
      << built.messages[2];
  EXPECT_NE(built.messages[3].find("BadVariant.json: overrides/Probe.m_valeu: unknown setting 'm_valeu' of Probe"),
            std::string::npos)
      << built.messages[3];
  EXPECT_NE(built.messages[4].find("BadVariant.json: overrides/turret:scale: override 'turret:scale': \"scale\" should be"),
            std::string::npos)
      << built.messages[4];

  engine::LoadErrors alone;
  rt.assets().load_template("Prefabs/Test/EditWithoutBase", alone);
  ASSERT_EQ(alone.messages.size(), 1u);
  EXPECT_NE(alone.messages[0].find("EditWithoutBase.json: remove/0: \"remove\", \"replace\" and \"add\" edit a base"),
            std::string::npos)
      << alone.messages[0];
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
  // The Probe is still built despite its faulty settings, since a bad setting does not discard the
  // component.
  engine::Object* o = engine::instantiate(*t, rt.scene());
  EXPECT_FLOAT_EQ(o->get_component<Probe>()->m_speed, 1.5f);

  engine::LoadErrors torn;
  // Text that is not JSON gives no template at all, unlike the readable file with faults above.
  EXPECT_FALSE(rt.assets().load_template("Prefabs/Test/Torn", torn));
  ASSERT_EQ(torn.messages.size(), 1u);
  EXPECT_NE(torn.messages[0].find("Torn.json: not valid JSON: line 1, column"), std::string::npos) << torn.messages[0];

  engine::LoadErrors missing;
  EXPECT_FALSE(rt.assets().load_template("Prefabs/Test/Nothing", missing));
  // at() throws on an empty list and gtest reports that as a failure, so no size check is needed
  // first.
  EXPECT_NE(missing.messages.at(0).find("no such template"), std::string::npos);
}

TEST_F(TemplateTest, ResourcePathsMayNotLeaveTheAssetFolders) {
  // The cases are a parent step at the start and in the middle, an absolute path, a backslash, an
  // empty path, an empty part and a drive prefix.
  for (const char* bad : {"../secret", "/etc/passwd", "Prefabs/../../x", "a\\b", "", "a//b", "C:x"})
    EXPECT_FALSE(engine::Assets::valid_resource_path(bad)) << bad;
  EXPECT_TRUE(engine::Assets::valid_resource_path("Prefabs/Tank/Player/Tank_3"));
  engine::LoadErrors errors;
  // This path leads back into the asset folder to a template that exists, so the refusal must come
  // from the form of the path and not from a missing file.
  EXPECT_FALSE(rt.assets().load_template("../assets/Prefabs/Test/Thing", errors));
}

TEST_F(TemplateTest, ForcedInactiveBuildRunsNoHooksUntilActivated) {
  auto t = rt.assets().load_template("Prefabs/Test/Thing");
  engine::InstantiateOptions options;
  options.force_inactive = true;
  engine::Object* o = engine::instantiate(*t, rt.scene(), options);
  auto* p = o->get_component<Probe>();
  // The component exists and holds its settings already, but its hooks wait for set_active(true),
  // which then runs both create and enable once.
  EXPECT_EQ(p->creates, 0);
  o->set_active(true);
  EXPECT_EQ(p->creates, 1);
  EXPECT_EQ(p->enables, 1);
}

}  // namespace

// Files no editor writes: absurd nesting and numbers no setting can hold. Each is reported with
// its file and place, and nothing crashes or wraps silently.
struct HostileTemplate {
  // Serves as the file name without ".json" and as the resource path to load.
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  std::string (*text)();
  // A part of the expected message, searched for in all messages of that load.
  const char* said;
};

// Depth 2 gives {"children": [{"children": [{}]}]}. Plain text loops avoid recursion in the test
// itself, even at depth 20000.
std::string nested_children(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "{\"children\": [";
  s += "{}";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s;
}

// The setting is pasted in as raw text, key included, so a number reaches the parser with exactly
// the digits written in the case.
std::string probe_with(const std::string& setting) {
  return R"({"components": [{"type": "Probe", )" + setting + "}]}";
}

TEST_F(TemplateTest, HostileFilesAreReportedNotObeyed) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/treadfire-hostile-XXXXXX";
  fs::path root = mkdtemp(tmpl);
  // One child level takes 14 characters and two JSON levels, an object and an array. So 64 levels
  // fill 896 columns and reach depth 128, and the brace at column 897 is one too deep. Forty
  // levels make a depth of only about 80, which passes that limit and meets the one of 32 for
  // children. 1e300 fits a double but not a float.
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
  // Chain39 names Chain40, so this empty object ends the chain. Without it a missing file could be
  // reported as well as the depth.
  std::ofstream(root / "Chain40.json") << "{}";

  // From here on names are looked up in the temporary folder and no longer among the fixtures.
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
  // The checks above are EXPECTs, which do not return on failure, so a failed one does not skip
  // this removal.
  fs::remove_all(root);
}

// Mini-boss activators: what sets them off, the gates and the hidden enemy, and when they open.
#include <gtest/gtest.h>

#include "buildings/building_world.h"
#include "game/miniboss/mini_boss_actovator.h"
#include "game/miniboss/mini_boss_actovator_v2.h"

namespace {

// An activator with one gate or three and, if asked for, a boss, already active and one step into
// play. Both activator types are driven through their common base, so the tests can treat them
// alike.
struct Encounter {
  test::BuildingWorld w;
  MiniBossGates* activator = nullptr;
  engine::Object* boss = nullptr;
  std::vector<engine::Object*> gates;

  Encounter(bool many, bool with_boss) {
    engine::Object* o = w.object("activator", {10, 10});
    if (many) {
      engine::Object* parent = w.s.scene().create_object("Gates", o);
      for (int i = 0; i < 3; ++i) gates.push_back(w.s.scene().create_object("gate", parent));
      activator = o->add_component<MiniBossActovator_v2>();
    } else {
      gates.push_back(w.s.scene().create_object("Gate", o));
      activator = o->add_component<MiniBossActovator>();
    }
    if (with_boss) {
      boss = w.s.runtime().pool().spawn(test::kScout, engine::Vec2{12, 12}, 0, w.enemies);
      boss->set_name("boss");
      // The path finds the boss by name, so the name above must match its last part.
      activator->m_object.path = "/Level/Enemy/boss";
    }
    // Made active after the gates, the component and the path are in place, so that the activator
    // starts with them all.
    o->set_active(true);
    w.s.step();
  }
  // A gate is shut when its object is active, and one open gate is enough for false.
  bool shut() const {
    for (auto* g : gates)
      if (!g->active_self()) return false;
    return true;
  }
  // Looks the activator up by name, since the pointers kept here are no use once the object is
  // destroyed.
  bool gone() { return w.s.find("activator") == nullptr; }
};

TEST(MiniBoss, HiddenUntilThePlayerComesThenTheGatesShutBehindThem) {
  Encounter e(false, true);
  EXPECT_FALSE(e.shut());
  EXPECT_FALSE(e.boss->active_self()) << "the mini-boss waits out of play";
  e.activator->on_trigger_enter(*e.w.collider("Untagged", true));
  EXPECT_FALSE(e.activator->m_is_activate) << "another zone or a pickup does not set it off";
  e.activator->on_trigger_enter(*e.w.collider("Untagged", false));
  EXPECT_TRUE(e.activator->m_is_activate) << "any solid collider does";
  EXPECT_TRUE(e.shut());
  EXPECT_TRUE(e.boss->active_self());
}

TEST(MiniBoss, GatesOpenAtTheFirstCheckAfterTheEnemyIsGone) {
  struct Case {
    bool many, with_boss;
    double period;
  };
  for (Case k : {Case{false, false, 5}, Case{true, false, 3}, Case{false, true, 5}, Case{true, true, 3}}) {
    SCOPED_TRACE(std::string(k.many ? "many gates" : "one gate") + (k.with_boss ? ", a boss" : ", no enemy"));
    Encounter e(k.many, k.with_boss);
    // This collider is a trigger, yet it sets the activator off: the Player tag is enough, where
    // an untagged collider had to be solid.
    e.activator->on_trigger_enter(*e.w.collider("Player", true));
    ASSERT_TRUE(e.shut());
    if (k.with_boss) {
      e.w.s.step_seconds(k.period * 2 + 0.5);
      EXPECT_FALSE(e.gone()) << "closed while the enemy lives";
      test::BuildingWorld::kill(e.boss);
      e.w.s.step_seconds(k.period - 0.7);
      EXPECT_FALSE(e.gone()) << "closed up to one check after it died";
      e.w.s.step_seconds(0.7);
    } else {
      e.w.s.step_seconds(k.period - 0.1);
      EXPECT_FALSE(e.gone());
      e.w.s.step_seconds(0.2);
    }
    EXPECT_TRUE(e.gone()) << "the activator and its gates are gone";
  }
}

}  // namespace

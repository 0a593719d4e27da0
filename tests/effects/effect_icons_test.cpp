/*
 * Drives the row of effect icons by broadcasting start, stop and clear events on the scenario's
 * messenger and reading the slots back. The fixture loads the row from its template and catches
 * log lines, since running out of slots is reported only there. Most tests send the events
 * themselves; one goes through a real tank to show that the two ends meet. The last test checks
 * the time label on its own, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect_fixture.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "game/hud/effect_icons.h"
#include "game/hud/effect_icons_slot.h"

using Dravo::TypeDamage;
using test::buff_effect;

namespace {

// The sink is installed in the constructor's body, after the scenario is built, so logged starts
// with what the template's loading reports. The destructor puts the old sink back while logged
// still exists, and resets the buff multipliers, which outlive the scenario.
struct EffectIconsTest : ::testing::Test {
  test::Scenario s;
  EffectIconDraw* row = nullptr;
  std::vector<std::string> logged;
  engine::LogSink previous;

  EffectIconsTest() {
    previous = engine::set_log_sink([this](std::string_view line) { logged.emplace_back(line); });
    engine::LoadErrors errors;
    auto t = s.runtime().assets().load_template("Prefabs/UI/EffectIcons", errors);
    // The row stays null when the template fails to load, which is why the tests assert it before
    // use.
    if (t) row = engine::instantiate(*t, s.scene())->get_component<EffectIconDraw>();
    s.step();
  }
  ~EffectIconsTest() override {
    engine::set_log_sink(previous);
    EffectSystem::reset_multipliers();
  }

  engine::Messenger& m() { return s.runtime().messenger(); }
  // Effect names in slot order, with an empty string for a free slot.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto* slot : row->list_concrete_effect_icon) out.push_back(slot->m_name_effect);
    return out;
  }
};

TEST_F(EffectIconsTest, TheRowTemplateHasSlotsAndASpriteForEveryEffect) {
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->list_concrete_effect_icon.size(), 6u);
  // Goes through the enum's own name table, so a buff added later without a sprite fails here.
  for (const auto& [name, value] : engine::EnumNames<buff_effect>::names())
    if (value != buff_effect::NONE) {
      EXPECT_FALSE(row->sprite_for(name).empty()) << name;
    }
  // Debuffs are looked up by damage type name, and these are the three that can start one.
  for (const char* name : {"FIRE", "ICE", "ACID"}) EXPECT_FALSE(row->sprite_for(name).empty()) << name;
  for (auto* slot : row->list_concrete_effect_icon) {
    EXPECT_TRUE(slot->is_free());
    EXPECT_FALSE(slot->green_shown());
  }
}

TEST_F(EffectIconsTest, SlotsAreHandedOutFirstComeFirstServedAndFreedByStops) {
  ASSERT_NE(row, nullptr);
  m().broadcast(GameEvents::StartBuff, buff_effect::SPEED_2X, 60.0f);
  m().broadcast(GameEvents::StartBuff, buff_effect::DAMAGE_2X, 120.0f);
  m().broadcast(GameEvents::StartDebuff, TypeDamage::FIRE, 6.0f);
  m().broadcast(GameEvents::StartDebuff, TypeDamage::PHYSICAL, 6.0f);  // never shown
  m().broadcast(GameEvents::StartBuff, buff_effect::NONE, 6.0f);
  // PHYSICAL and NONE took no slot, so three of the six remain free.
  EXPECT_EQ(names(), (std::vector<std::string>{"SPEED_2X", "DAMAGE_2X", "FIRE", "", "", ""}));
  m().broadcast(GameEvents::StopBuff, buff_effect::DAMAGE_2X);
  // The stop freed the second slot, and the next new effect takes it, not the fourth: the first
  // free slot wins and the others do not move up.
  m().broadcast(GameEvents::StartBuff, buff_effect::HEALT_5, 15.0f);
  m().broadcast(GameEvents::StartBuff, buff_effect::SPEED_2X, 60.0f);  // again: keeps its slot
  EXPECT_EQ(names(), (std::vector<std::string>{"SPEED_2X", "HEALT_5", "FIRE", "", "", ""}));
  m().broadcast(GameEvents::StopDebuff, TypeDamage::FIRE);
  EXPECT_EQ(names()[2], "");
  // A debuff that has no icon and a NONE buff are passed over without a message.
  EXPECT_TRUE(logged.empty());
}

TEST_F(EffectIconsTest, EffectsBeyondTheSlotsGetNoIconAndAreLogged) {
  ASSERT_NE(row, nullptr);
  // One more than the six slots, so the last one finds no room.
  const buff_effect seven[] = {buff_effect::SPEED_2X,       buff_effect::DAMAGE_2X,     buff_effect::DAMAGE_4X,
                               buff_effect::SHOOTING_RATE,  buff_effect::RESSITS_ALL_80, buff_effect::HEALT_10,
                               buff_effect::DOLLAR_2X};
  for (buff_effect b : seven) m().broadcast(GameEvents::StartBuff, b, 60.0f);
  // The refused buff is not marked as shown, so a later start can still get it a slot, as the
  // lines below check.
  EXPECT_FALSE(row->m_map_is_buff_effect[buff_effect::DOLLAR_2X]);
  EXPECT_EQ(logged, (std::vector<std::string>{"Error StartBuff DOLLAR_2X is none of list."}));
  m().broadcast(GameEvents::StopBuff, buff_effect::SPEED_2X);
  m().broadcast(GameEvents::StartBuff, buff_effect::DOLLAR_2X, 60.0f);
  EXPECT_EQ(names()[0], "DOLLAR_2X");
}

TEST_F(EffectIconsTest, OverlayEmptiesThenTheIconFadesButKeepsItsSlot) {
  ASSERT_NE(row, nullptr);
  ConcreteEffectIcon* slot = row->list_concrete_effect_icon[0];
  m().broadcast(GameEvents::StartDebuff, TypeDamage::ICE, 2.0f);
  EXPECT_FLOAT_EQ(slot->alpha(), 1);
  EXPECT_TRUE(slot->green_shown());
  // Half of the 2 seconds is gone, so about half of the overlay is left; the tolerance allows for
  // a countdown that moves in coarse steps.
  s.step_seconds(1.0);
  EXPECT_NEAR(slot->green_fill(), 0.5f, 0.11f);
  m().broadcast(GameEvents::StartDebuff, TypeDamage::ICE, 2.0f);  // taken again: refilled
  // No time has passed since the broadcast, yet the overlay reads 0.9 and not 1.
  EXPECT_NEAR(slot->green_fill(), 0.9f, 0.01f);
  // The 2 second countdown is over and the fade has been running for about 0.3 seconds, so the
  // icon is caught half way.
  s.step_seconds(2.3);
  EXPECT_LT(slot->alpha(), 1);  // fading
  EXPECT_GT(slot->alpha(), 0);
  s.step_seconds(1.0);
  EXPECT_FLOAT_EQ(slot->alpha(), 0);
  EXPECT_EQ(slot->m_name_effect, "ICE");  // only a stop or a clear frees it
}

TEST_F(EffectIconsTest, ClearAllFreesEverySlotAndCountdownsFadeWithinASecondAndAStep) {
  ASSERT_NE(row, nullptr);
  m().broadcast(GameEvents::StartBuff, buff_effect::DAMAGE_4X, 120.0f);
  m().broadcast(GameEvents::StartDebuff, TypeDamage::ACID, 8.0f);
  // Both countdowns are still near their beginning, with 120 and 8 seconds to run, when the clear
  // arrives.
  s.step_seconds(0.5);
  m().broadcast(GameEvents::ClearAllEffect);
  EXPECT_EQ(names(), std::vector<std::string>(6, ""));
  EXPECT_FALSE(row->m_map_is_buff_effect[buff_effect::DAMAGE_4X]);
  EXPECT_FALSE(row->list_concrete_effect_icon[0]->green_shown());
  // The names went at once, but the icons need this time to fade out; waiting for the original
  // countdowns would take far longer.
  s.step_seconds(1.25);
  EXPECT_FLOAT_EQ(row->list_concrete_effect_icon[0]->alpha(), 0);
  EXPECT_FLOAT_EQ(row->list_concrete_effect_icon[1]->alpha(), 0);
}

TEST_F(EffectIconsTest, ATanksBuffShowsInTheRow) {
  ASSERT_NE(row, nullptr);
  // Building the tank enables its effect system, so it is done before the buff and not after, when
  // it would clear the row.
  test::EffectTank t = test::make_effect_tank(s, "pl1");
  t.effects->BuffEffect(buff_effect::SHOOTING_RATE);
  EXPECT_EQ(names()[0], "SHOOTING_RATE");
  t.object->set_active(false);
  t.object->set_active(true);  // respawn clears the row
  EXPECT_EQ(names()[0], "");
}

// Under a minute the label is plain seconds, from there on minutes and two-digit seconds. Rounding
// comes before the split, so 59.9 becomes 60 and reads 1:00. A negative time reads 0.
TEST(EffectTimeLabel, ShowsWholeSecondsLeftRoundedUp) {
  struct Case {
    float left;
    const char* label;
  } cases[] = {{0.0f, "0"}, {0.2f, "1"}, {59.9f, "1:00"}, {65.0f, "1:05"}, {1800.0f, "30:00"}, {-1.0f, "0"}};
  for (const Case& c : cases) EXPECT_EQ(effect_time_label(c.left), c.label) << c.left;
}

}  // namespace

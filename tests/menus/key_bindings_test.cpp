/*
 * Tests rebinding of keys from the bindings themselves up to the settings screen. Raw key codes
 * pass through KeyboardInput and the bindings into VirtualInput, where buttons and axes are read.
 * On the screen a click starts a capture, offer_key() feeds it, and the accepted key is stored and
 * shown. A new KeyBindings takes its keys from the store, so the tests fill the store first and
 * construct one to stand for the next launch.
 */
#include "engine/input/key_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/sdl/keyboard_input.h"
#include "game/core/save_keys.h"
#include "game/menus/panel_keys.h"
#include "shop/shop_scene_fixture.h"

using engine::KeyBindings;

namespace {

// Turns an action's id into its index in the bindings. An unknown id fails the test but still
// returns 0, a valid index, so the calls that follow stay in range.
std::size_t action(std::string_view id) {
  for (std::size_t i = 0; i < KeyBindings::kCount; ++i)
    if (KeyBindings::actions()[i].id == id) return i;
  ADD_FAILURE() << "no action " << id;
  return 0;
}

// SDL scancodes: they name a position on the keyboard, not the character it types.
constexpr int kUp = 82, kF = 9, kT = 23, kSpace = 44, kW = 26, kS = 22;

// Collects the log lines for the tests to inspect. The sink captures this, so TearDown() has to
// put the previous one back before the fixture is destroyed.
struct KeyChoice : screentest::SceneFixture {
  std::vector<std::string> logged;
  engine::LogSink previous;
  void SetUp() override {
    store().set_int(save_keys::kResultGdpr, 1);
    previous = engine::set_log_sink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override { engine::set_log_sink(previous); }
  // A failed ASSERT here leaves only this helper; the calling test carries on.
  void open_keys() {
    ASSERT_TRUE(open("menu"));
    click("Canvas/PanelMainMenu/Panel/ButtonSettings");
    click("Canvas/PanelSettings/Panel/ButtonKeys");
  }
  std::string shown(std::string_view id) { return text("Canvas/PanelKeys/Panel/Key_" + std::string(id) + "/Box/KeyName"); }
};

TEST_F(KeyChoice, AReboundKeyDrivesTheGameAndTheOldOneNoLonger) {
  KeyBindings bindings;
  ASSERT_TRUE(bindings.set_key(action("FIRE"), kF));
  // S belonged to MOVE_DOWN, so that action receives W, the key MOVE_UP gave up. No action is left
  // without a key and no key drives two actions.
  ASSERT_TRUE(bindings.set_key(action("MOVE_UP"), kS)) << "taking another action's key swaps the two";
  EXPECT_EQ(bindings.key(action("MOVE_DOWN")), kW);

  engine::sdl::KeyboardInput keyboard;
  engine::VirtualInput input;
  int64_t frame_number = 0;
  // Keys are applied before begin_frame(), so the new frame already sees them when the test reads
  // the input.
  auto frame = [&] {
    keyboard.apply(input, bindings);
    input.begin_frame(++frame_number);
  };
  keyboard.key(kF, true);
  keyboard.key(kS, true);
  frame();
  EXPECT_TRUE(input.get_button("Fire1"));
  EXPECT_FLOAT_EQ(input.get_axis("Vertical"), 1) << "S now drives forward";
  // Held keys last across frames. With S still down, W would pull the axis the other way and the
  // -1 below could not be read.
  keyboard.release_all();
  keyboard.key(kSpace, true);
  keyboard.key(kW, true);
  frame();
  EXPECT_FALSE(input.get_button("Fire1")) << "Space was given up";
  EXPECT_FLOAT_EQ(input.get_axis("Vertical"), -1);
  keyboard.release_all();
  keyboard.key(kUp, true);
  frame();
  EXPECT_FLOAT_EQ(input.get_axis("Vertical"), 1) << "the arrows stay";

  EXPECT_FALSE(bindings.set_key(action("FIRE"), KeyBindings::kEscape)) << "menu keys cannot be taken";
  EXPECT_EQ(bindings.key(action("FIRE")), kF);
}

TEST_F(KeyChoice, TheScreenCapturesAKeyStoresItAndResets) {
  open_keys();
  EXPECT_EQ(shown("FIRE"), "Space");
  click("Canvas/PanelKeys/Panel/Key_FIRE", 0.1);
  KeyBindings& bindings = KeyBindings::of(game.runtime());
  ASSERT_TRUE(bindings.capturing());
  game.step(1);
  EXPECT_EQ(shown("FIRE"), PanelKeys::kWaiting);
  // The return value says that the key was consumed, not that it was accepted: Enter gives true
  // while the capture goes on.
  EXPECT_TRUE(bindings.offer_key(40)) << "Enter is swallowed while waiting, and refused";
  EXPECT_TRUE(bindings.capturing());
  EXPECT_TRUE(bindings.offer_key(kT));
  EXPECT_FALSE(bindings.capturing());
  game.step(1);
  EXPECT_EQ(shown("FIRE"), "T");
  EXPECT_EQ(store().get_int("KEY_FIRE"), kT) << "stored at once";

  KeyBindings restored;  // the next launch
  EXPECT_EQ(restored.key(action("FIRE")), kT);
  EXPECT_EQ(restored.key(action("AIM")), KeyBindings::actions()[action("AIM")].default_key);

  click("Canvas/PanelKeys/Panel/Key_AIM", 0.1);
  EXPECT_TRUE(bindings.offer_key(KeyBindings::kEscape)) << "Escape gives up";
  EXPECT_FALSE(bindings.capturing());
  click("Canvas/PanelKeys/Panel/ButtonReset", 0.1);
  game.step(1);
  EXPECT_EQ(shown("FIRE"), "Space");
  EXPECT_EQ(store().get_int("KEY_FIRE"), kSpace);
  // Choosing and resetting valid keys must not produce a complaint about any KEY_ entry.
  for (const std::string& line : logged) EXPECT_EQ(line.find("KEY_"), std::string::npos) << line;
}

TEST_F(KeyChoice, TheBackKeyFirstGivesUpTheWaitThenLeaves) {
  open_keys();
  click("Canvas/PanelKeys/Panel/Key_MOVE_UP", 0.1);
  auto* keys = part<PanelKeys>("Canvas/PanelKeys");
  ASSERT_TRUE(keys && keys->isActivePanel());
  game.runtime().input().set_button("Cancel", true);  // the pad's B
  // Cancel stays down for two frames, and that one press may end only the capture. If it also
  // counted as going back, the panel would be closed here.
  game.step(2);
  game.runtime().input().set_button("Cancel", false);
  EXPECT_FALSE(KeyBindings::of(game.runtime()).capturing());
  EXPECT_TRUE(keys->isActivePanel());
}

TEST_F(KeyChoice, ABadStoredKeyFallsBackToItsDefaultWithOneMessage) {
  struct Case {
    const char* what;
    int stored;
  };
  // Each bad value falls back alone: FIRE returns to Space while MOVE_UP keeps its stored T, and a
  // single message names the bad entry.
  for (const Case& c : {Case{"out of range", 5000}, Case{"a menu key", KeyBindings::kEscape}, Case{"zero", 0}}) {
    logged.clear();
    store().set_int("KEY_FIRE", c.stored);
    store().set_int("KEY_MOVE_UP", kT);
    KeyBindings bindings;
    EXPECT_EQ(bindings.key(action("FIRE")), kSpace) << c.what;
    EXPECT_EQ(bindings.key(action("MOVE_UP")), kT) << "the good one is kept";
    ASSERT_EQ(logged.size(), 1u) << c.what;
    EXPECT_NE(logged[0].find("KEY_FIRE"), std::string::npos);
  }
  logged.clear();
  store().set_string("KEY_FIRE", "space");
  // MOVE_UP still holds T from the loop above. Of two actions with the same key the repeated one
  // goes back to its default, so there are two messages: one for FIRE's text value and one for
  // AIM.
  store().set_int("KEY_AIM", kT);  // repeats MOVE_UP's stored key
  KeyBindings bindings;
  EXPECT_EQ(bindings.key(action("FIRE")), kSpace);
  EXPECT_EQ(bindings.key(action("AIM")), KeyBindings::actions()[action("AIM")].default_key);
  EXPECT_EQ(logged.size(), 2u);
}

}  // namespace

// A new game starts from clean statics, whatever the last one (or the last test) left behind.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/camera/camera_shake.h"
#include "game/core/constants.h"
#include "game/effects/effect_system.h"
#include "game/menus/rate_us.h"
#include "support/scenario.h"

TEST(ResetGameStatics, ANewScenarioStartsFromCleanStatics) {
  EffectSystem::ADD_DAMAGE = 4;
  EffectSystem::ADD_DAMAGE_2 = 1.5f;
  EffectSystem::ADD_DOLLAR_2X = 2;
  Dravo::Constants::is_two_player = true;
  RateUs::m_is_shoow = true;
  Dravo::Constants::set_ScoreLevel(77);
  CameraShake::Shake(1, 1);
  // Overwrites the shake's progress so that it stands halfway when the new game begins.
  CameraShake::percentComplete = 0.5f;
  std::vector<std::string> lines;
  engine::LogSink before = engine::set_log_sink([&](std::string_view l) { lines.emplace_back(l); });
  engine::log_once("reset-test", "first");

  // Building the scenario is what resets the statics; no frame is stepped before the checks.
  test::Scenario s;
  // Uses the same key as before: if the memory of logged keys survived, this line would be dropped
  // and only one would be captured.
  engine::log_once("reset-test", "again");
  // The old sink goes back before the checks, since the lambda refers to the local vector.
  engine::set_log_sink(before);

  EXPECT_EQ(EffectSystem::damage_multiplier(), 1.0f);
  EXPECT_EQ(EffectSystem::ADD_DOLLAR_2X, 1);
  EXPECT_FALSE(Dravo::Constants::is_two_player);
  EXPECT_FALSE(RateUs::m_is_shoow) << "the rating prompt may show again in a new run";
  EXPECT_EQ(Dravo::Constants::ScoreLevel(), 0);
  EXPECT_EQ(CameraShake::percentComplete, 1.0f);
  EXPECT_EQ(CameraShake::i_Power, 0.0f);
  EXPECT_EQ(lines.size(), 2u) << "a new game tells its faults again";
}

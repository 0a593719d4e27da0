/*
 * Checks which analytics events reach the log: those sent after the availability check has
 * answered, and while the stored consent value allows them. Creating the reporter starts the check
 * and stepping the scenario lets the answer arrive; events come from direct LogEvent calls or from
 * messenger broadcasts. The log and the consent service keep their state outside the scenario, so
 * the fixture resets both before and after a test. The last test runs the consent form through its
 * manager.
 */
#include <gtest/gtest.h>

#include "engine/events/messenger.h"
#include "engine/store/key_value_store.h"
#include "game/core/game_events.h"
#include "game/core/save_keys.h"
#include "game/services/analytics_log.h"
#include "game/services/analytics_reporter.h"
#include "game/services/consent_service.h"
#include "game/services/gdpr_manager.h"
#include "support/scenario.h"

namespace {

class Analytics : public ::testing::Test {
 protected:
  void SetUp() override { analytics_log::reset(); consent_service::reset(); }
  void TearDown() override { analytics_log::reset(); consent_service::reset(); }
};

TEST_F(Analytics, EventsBeforeTheCheckAreDroppedThenRecorded) {
  test::Scenario s;
  AnalyticsReporter& reporter = AnalyticsReporter::instance(s.runtime());
  s.runtime().messenger().broadcast(GameEvents::DestroyPlayer);
  reporter.LogEvent("level_1");
  EXPECT_TRUE(analytics_log::recorded().empty()) << "the check answers later; nothing is queued";
  s.step(2);
  ASSERT_TRUE(reporter._canUseAnalytics);
  reporter.LogEvent("level_1");
  s.runtime().messenger().broadcast(GameEvents::DestroyPlayerTwo);
  // The second LogEvent and the name the reporter gives to the second broadcast. The pair sent
  // before the check answered has left no trace.
  EXPECT_EQ(analytics_log::recorded(), (std::vector<std::string>{"level_1", "Dead_2_pl"}));
}

TEST_F(Analytics, AFailedCheckLeavesAnalyticsOff) {
  test::Scenario s;  // a new game starts from clean services, so the fault is set after it
  analytics_log::force_status(analytics_log::Status::UNAVAILABLE);
  AnalyticsReporter& reporter = AnalyticsReporter::instance(s.runtime());
  s.step(3);
  EXPECT_FALSE(reporter._canUseAnalytics);
  reporter.LogEvent("level_1");
  EXPECT_TRUE(analytics_log::recorded().empty());
}

TEST_F(Analytics, NothingIsRecordedAfterTheConsentWasDeclined) {
  test::Scenario s;
  AnalyticsReporter& reporter = AnalyticsReporter::instance(s.runtime());
  s.step(2);
  engine::global_store().set_int(save_keys::kResultGdprSdk, 1);
  reporter.LogEvent("level_2");
  s.runtime().messenger().broadcast(GameEvents::DestroyPlayer);
  EXPECT_TRUE(analytics_log::recorded().empty());
  // Consent is looked up for each event, not once at the start: with 1 both events above were
  // dropped, with 0 the same reporter records again.
  engine::global_store().set_int(save_keys::kResultGdprSdk, 0);
  reporter.LogEvent("level_2");
  EXPECT_EQ(analytics_log::recorded().size(), 1u);
}

TEST_F(Analytics, ConsentFormShowsOnlyWhenRequired) {
  for (bool required : {false, true}) {
    test::Scenario s;
    consent_service::stand_in().consent_required = required;
    engine::Object* o = s.scene().create_object("Consent");
    o->add_component<GDPRManager>();
    s.step();
    EXPECT_EQ(consent_service::stand_in().forms_shown, required ? 1 : 0);
    // When a form is required, the first load is followed by a second after the form closes,
    // giving 2. Otherwise the single load stays unused.
    EXPECT_EQ(consent_service::stand_in().forms_loaded, required ? 2 : 1) << "a closed form is loaded afresh";
  }
}

}  // namespace

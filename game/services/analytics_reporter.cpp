/*
 * Turns the two player-death broadcasts into named log events, behind a gate that opens only after
 * a delayed status check. on_create starts the check and subscribes at once, so deaths can arrive
 * while _canUseAnalytics is still false, and LogEvent then ignores them. Consent is not tested
 * here: analytics_log::record() does that, and its result is not used.
 */
#include "game/services/analytics_reporter.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "game/core/game_events.h"
#include "game/services/analytics_log.h"

AnalyticsReporter& AnalyticsReporter::instance(engine::Runtime& runtime) {
  return runtime.single_instance<AnalyticsReporter>();
}

void AnalyticsReporter::Log(engine::Runtime& runtime, std::string_view event_name) {
  if (runtime.has_single_instance<AnalyticsReporter>()) instance(runtime).LogEvent(event_name);
}

void AnalyticsReporter::on_create() {
  start_routine(check_dependencies());
  runtime().messenger().add_listener(GameEvents::DestroyPlayer, this, &AnalyticsReporter::on_player_dead);
  runtime().messenger().add_listener(GameEvents::DestroyPlayerTwo, this, &AnalyticsReporter::on_player_two_dead);
  listening_ = true;
}

void AnalyticsReporter::on_destroy() {
  // listening_ is set at the end of on_create, so without it there are no listeners to take off.
  if (!listening_) return;
  runtime().messenger().remove_listener(GameEvents::DestroyPlayer, this, &AnalyticsReporter::on_player_dead);
  runtime().messenger().remove_listener(GameEvents::DestroyPlayerTwo, this, &AnalyticsReporter::on_player_two_dead);
}

// The service answers after the request, never within it.
engine::Routine AnalyticsReporter::check_dependencies() {
  co_await engine::next_frame();
  // The namespace is needed: inside this class the bare name means the routine itself.
  analytics_log::Status status = analytics_log::check_dependencies();
  if (status == analytics_log::Status::AVAILABLE) {
    _canUseAnalytics = true;
  } else {
    // The flag stays false and nothing here asks again.
    engine::log("Could not resolve all analytics dependencies: UNAVAILABLE");
  }
}

void AnalyticsReporter::LogEvent(std::string_view eventName) {
  if (!_canUseAnalytics) return;
  analytics_log::record(eventName, uint64_t(engine::utc_now_ticks(runtime().device())));
}

void AnalyticsReporter::on_player_dead() { LogEvent("Dead_1_pl"); }
void AnalyticsReporter::on_player_two_dead() { LogEvent("Dead_2_pl"); }

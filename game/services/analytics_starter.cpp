/*
 * Starts a routine that waits 0.3 seconds, then asks for the reporter only to bring it into being.
 */
#include "game/services/analytics_starter.h"

#include "engine/core/runtime.h"
#include "game/services/analytics_reporter.h"

void AnalyticsStarter::on_start() { start_routine(start_later()); }

engine::Routine AnalyticsStarter::start_later() {
  co_await engine::wait_seconds(0.3);
  AnalyticsReporter::instance(runtime());
}

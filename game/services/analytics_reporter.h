#pragma once
// Sends the game's named events (a level started, a player died) to the analytics service once
// the service's start-up check has confirmed it can run. Events before that are dropped, not
// queued. One instance per runtime, kept across scene loads.
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Runtime;
}

class AnalyticsReporter : public engine::Component {
  TREADFIRE_COMPONENT(AnalyticsReporter)
 public:
  static AnalyticsReporter& instance(engine::Runtime& runtime);
  // Logs through the runtime's reporter if it exists; never creates it.
  static void Log(engine::Runtime& runtime, std::string_view event_name);

  bool _canUseAnalytics = false;

  void on_create() override;
  void on_destroy() override;

  void LogEvent(std::string_view eventName);

 private:
  engine::Routine check_dependencies();
  void on_player_dead();
  void on_player_two_dead();
  bool listening_ = false;
};

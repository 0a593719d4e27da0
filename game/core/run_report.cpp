#include "game/core/run_report.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {
PlayerReporter& reporter() {
  static PlayerReporter r;
  return r;
}
}  // namespace

void set_player_reporter(PlayerReporter r) { reporter() = std::move(r); }

void report_players(engine::Runtime& runtime, std::vector<PlayerReport>& out) {
  if (reporter()) reporter()(runtime, out);
}

int level_container_count(engine::Runtime& runtime, const char* container) {
  engine::Object* level = runtime.scene().find("Level");
  if (!level) return -1;
  engine::Object* c = level->find(container);
  if (!c) return -1;
  // Inactive children count too: a hidden mini-boss still blocks its mission.
  int n = 0;
  for (std::size_t i = 0; i < c->child_count(); ++i)
    if (!c->child(i)->destroy_pending()) ++n;
  return n;
}

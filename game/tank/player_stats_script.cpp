#include "game/tank/player_stats_script.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "game/core/run_report.h"

namespace {

// The run summary lists every player tank of the scene.
void report_player_tanks(engine::Runtime& runtime, std::vector<PlayerReport>& out) {
  std::vector<PlayerStatsScript*> stats;
  for (std::size_t i = 0; i < runtime.scene().root_count(); ++i)
    runtime.scene().root(i)->get_components_in_children<PlayerStatsScript>(stats, true);
  std::sort(stats.begin(), stats.end(), [](auto* a, auto* b) { return a->Name() < b->Name(); });
  for (auto* s : stats) {
    engine::Vec3 p = s->object().position();
    out.push_back({s->Name(), p.x, p.y, s->Health(), s->Armor()});
  }
}

}  // namespace

void PlayerStatsScript::on_create() { set_player_reporter(report_player_tanks); }

void PlayerStatsScript::on_destroy() {}

void PlayerStatsScript::announce(const char* suffix, float value) {
  runtime().messenger().broadcast(m_name + suffix, value);
}

void PlayerStatsScript::set_Health(float value) {
  m_health = std::clamp(value, 0.0f, std::max(0.0f, m_max_health));
  announce("_hp", m_health);
}

void PlayerStatsScript::set_Armor(float value) {
  m_armor = std::clamp(value, 0.0f, std::max(0.0f, m_max_armor));
  announce("_arm", m_armor);
}

void PlayerStatsScript::set_MaxHealth(float value) {
  m_max_health = value;
  announce("_maxhp", m_max_health);
}

void PlayerStatsScript::set_MaxArmor(float value) {
  m_max_armor = value;
  announce("_maxarm", m_max_armor);
}

/*
 * Gathers groups of weak object handles at start, first from the configured paths and then by tag,
 * and shows them in turn without end. curr_pos is the group to show next, last_pos the one to
 * hide.
 */
#include "game/visual/layer_animation.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"

void LayerAnimation::on_start() { start_routine(run()); }

void LayerAnimation::set_group(const Group& g, bool active) {
  for (auto& w : g)
    if (engine::Object* o = w.get()) o->set_active(active);
}

engine::Routine LayerAnimation::run() {
  for (const auto& paths : m_groups) {
    Group g;
    for (const std::string& path : paths)
      if (engine::Object* o = object().scene().find(path)) g.push_back(o->handle());
    // A group whose paths all find nothing is left out, so the cycle has no blank step.
    if (!g.empty()) layer_list.push_back(std::move(g));
  }
  for (const char* tag : {"anim_1", "anim_2", "anim_3"}) {
    std::vector<engine::Object*> found;
    object().scene().find_with_tag(tag, found, true);
    if (found.empty()) continue;
    Group g;
    for (engine::Object* o : found) g.push_back(o->handle());
    layer_list.push_back(std::move(g));
  }
  // Nothing to cycle: no group does nothing, one group simply stays shown.
  if (layer_list.empty()) co_return;
  if (layer_list.size() == 1) {
    set_group(layer_list[0], true);
    co_return;
  }
  for (auto& g : layer_list) set_group(g, false);
  const int n = int(layer_list.size());
  while (true) {
    if (curr_pos < 0 || curr_pos >= n) curr_pos = 0;
    set_group(layer_list[curr_pos], true);
    // The new group is shown before the old one is hidden, so there is no moment with neither. On
    // the first pass last_pos is still 1, a group that is hidden already.
    if (last_pos >= 0 && last_pos < n && last_pos != curr_pos) set_group(layer_list[last_pos], false);
    last_pos = curr_pos;
    curr_pos = (curr_pos + 1) % n;
    co_await engine::wait_seconds(TimePerLayer);
  }
}

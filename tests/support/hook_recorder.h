/*
 * The hook overrides hand their names to note, which appends them in call order, so recorders
 * sharing one journal reveal the order across objects.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace test {

using Journal = std::vector<std::string>;

class HookRecorder : public engine::Component {
  TREADFIRE_COMPONENT(HookRecorder)
 public:
  // Not owned; it must outlive the component, because on_destroy still writes to it. Null turns
  // recording off.
  Journal* journal = nullptr;
  std::string label;
  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_start() override { note("start"); }
  void update() override { note("update"); }
  void fixed_update() override { note("fixed"); }
  void late_update() override { note("late"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }

 private:
  void note(const char* hook) {
    // Label "a" on start gives "a:start".
    if (journal) journal->push_back(label + ":" + hook);
  }
};

}  // namespace test

/*
 * fields ties data-file names to members, register_probe puts both component classes into the
 * global registry, and the enum table at the end gives the modes their text names.
 */
#pragma once
// A component with one setting of each common kind, registered for data-file tests.
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"

namespace test {

enum class ProbeMode { IDLE, MOVE_WAYPOINTS };

class Probe : public engine::Component {
  TREADFIRE_COMPONENT(Probe)
 public:
  int m_value = 0;
  float m_speed = 0;
  bool m_flag = false;
  std::string m_text;
  std::vector<int> m_list;
  ProbeMode m_mode = ProbeMode::IDLE;
  engine::ObjectRef m_target;
  engine::AssetPath m_prefab;
  // The two counters are left out of fields, so they change through the hooks alone and show how
  // often each ran.
  int enables = 0;
  int creates = 0;
  void on_create() override { ++creates; }
  void on_enable() override { ++enables; }

  // add returns something that add can be called on again, hence the chain. A new setting needs a
  // line here to be known by name.
  static void fields(engine::Fields<Probe>& f) {
    f.add("m_value", &Probe::m_value)
        .add("m_speed", &Probe::m_speed)
        .add("m_flag", &Probe::m_flag)
        .add("m_text", &Probe::m_text)
        .add("m_list", &Probe::m_list)
        .add("m_mode", &Probe::m_mode)
        .add("m_target", &Probe::m_target)
        .add("m_prefab", &Probe::m_prefab, engine::ResourceKind::Template);
  }
};

// A second kind, for templates that swap one component for another.
class Link : public engine::Component {
  TREADFIRE_COMPONENT(Link)
 public:
  engine::ObjectRef m_target;
  static void fields(engine::Fields<Link>& f) { f.add("m_target", &Link::m_target); }
};

inline void register_probe() {
  engine::ComponentRegistry::global().add<Probe>();
  engine::ComponentRegistry::global().add<Link>();
}

}  // namespace test

// Stands outside namespace test, hence the full names. A new ProbeMode value must be added here by
// hand.
TREADFIRE_ENUM_NAMES(test::ProbeMode, {"IDLE", test::ProbeMode::IDLE}, {"MOVE_WAYPOINTS", test::ProbeMode::MOVE_WAYPOINTS})

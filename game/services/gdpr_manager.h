#pragma once
// Shows the consent-message service's own form when the service says consent is required.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "game/services/consent_service.h"

class GDPRManager : public engine::Component {
  TREADFIRE_COMPONENT(GDPRManager)
 public:
  // Device identifiers that get test forms while debugging; none by default.
  std::vector<std::string> m_test_device_ids;

  static void fields(engine::Fields<GDPRManager>& f) { f.add("m_test_device_ids", &GDPRManager::m_test_device_ids); }

  void on_start() override;

 private:
  void LoadForm();
  consent_service::Form m_form;
  bool m_has_form = false;
};

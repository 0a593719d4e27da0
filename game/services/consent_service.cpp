#include "game/services/consent_service.h"

namespace consent_service {

StandIn& stand_in() {
  static StandIn s;
  return s;
}

void reset() { stand_in() = StandIn{}; }

void request_update(const std::vector<std::string>& test_device_ids, ErrorCallback done) {
  stand_in().last_test_device_ids = test_device_ids;
  if (done) done(stand_in().update_error);
}

bool is_form_available() { return stand_in().form_available; }
bool is_consent_required() { return stand_in().consent_required; }

void load_form(FormCallback done) {
  Form form{++stand_in().forms_loaded};
  if (done) done(form, "");
}

// The stand-in has no screen of its own: the form closes as soon as it is shown, and it is
// shown only while consent is required, so this cannot loop.
void show_form(const Form&, ErrorCallback closed) {
  ++stand_in().forms_shown;
  stand_in().consent_required = false;
  if (closed) closed("");
}

}  // namespace consent_service

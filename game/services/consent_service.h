#pragma once
// The device's consent-message service. Phones would bring the platform's own; desktop and
// headless builds use the local stand-in below, which answers at once that no consent form is
// required. Tests may switch the stand-in to "required" and watch the form being shown.
#include <functional>
#include <string>
#include <vector>

namespace consent_service {

struct Form {
  int id = 0;
};

using ErrorCallback = std::function<void(const std::string& error)>;  // empty error: fine
using FormCallback = std::function<void(const Form& form, const std::string& error)>;

void request_update(const std::vector<std::string>& test_device_ids, ErrorCallback done);
bool is_form_available();
bool is_consent_required();
void load_form(FormCallback done);
void show_form(const Form& form, ErrorCallback closed);

// The stand-in's answers (tests).
struct StandIn {
  bool consent_required = false;
  bool form_available = true;
  std::string update_error;
  int forms_loaded = 0;
  int forms_shown = 0;
  std::vector<std::string> last_test_device_ids;
};
StandIn& stand_in();
void reset();

}  // namespace consent_service

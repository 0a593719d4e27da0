/*
 * Chains the consent service's callbacks: update, load, show, and load again after closing. A
 * failed update or load ends the chain, as does a service that no longer requires consent.
 */
#include "game/services/gdpr_manager.h"

#include "engine/core/log.h"

void GDPRManager::on_start() {
  consent_service::request_update(m_test_device_ids, [this](const std::string& error) {
    if (!error.empty()) {
      engine::log("consent update failed: " + error);
      return;
    }
    if (consent_service::is_form_available()) LoadForm();
  });
}

void GDPRManager::LoadForm() {
  consent_service::load_form([this](const consent_service::Form& form, const std::string& error) {
    if (!error.empty()) {
      engine::log("consent form failed to load: " + error);
      return;
    }
    m_form = form;
    m_has_form = true;
    if (!consent_service::is_consent_required()) return;
    consent_service::show_form(m_form, [this](const std::string& closed_error) {
      if (!closed_error.empty()) engine::log("consent form: " + closed_error);
      // With consent settled, this second load stops at the requirement check and leaves a fresh
      // form in m_form.
      LoadForm();
    });
  });
}

/*
 * Binds a click on the button to opening m_url, which on_start picks from the three configured
 * addresses by m_type.
 */
#include "game/menus/social_button.h"

#include "engine/core/runtime.h"

void SocialButton::fields(engine::Fields<SocialButton>& f) {
  f.add("m_type", &SocialButton::m_type)
      .add("m_url_twitter", &SocialButton::m_url_twitter)
      .add("m_url_vk", &SocialButton::m_url_vk)
      .add("m_url_our_game", &SocialButton::m_url_our_game);
}

void SocialButton::on_create() {
  m_button = ui_parts::find<engine::Button>(object(), "", type_name());
  // The lambda reads m_url at the time of the click, so it can be bound before on_start has filled
  // it.
  clicks_.add(m_button, [this] { OpenURL(m_url); });
}

void SocialButton::on_start() {
  switch (m_type) {
    case TYPE::TWITTER: m_url = m_url_twitter; break;
    case TYPE::VK: m_url = m_url_vk; break;
    case TYPE::OURGAME: m_url = m_url_our_game; break;
  }
}

void SocialButton::OpenURL(const std::string& url) {
  if (!url.empty()) runtime().device().open_url(url);
}

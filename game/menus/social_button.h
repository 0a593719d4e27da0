#pragma once
// A button that opens one of the maker's pages in the browser.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "game/panels/ui_parts.h"

class SocialButton : public engine::Component {
  TREADFIRE_COMPONENT(SocialButton)
 public:
  enum class TYPE { TWITTER = 0, VK = 1, OURGAME = 2 };

  TYPE m_type = TYPE::TWITTER;
  engine::Button* m_button = nullptr;
  std::string m_url;
  // The addresses of the three pages (settings).
  std::string m_url_twitter = "https://treadfire.example/microblog";
  std::string m_url_vk = "https://treadfire.example/vk";
  std::string m_url_our_game = "https://treadfire.example/developer";

  static void fields(engine::Fields<SocialButton>& f);

  void on_create() override;
  void on_start() override;
  void OpenURL(const std::string& url);

 private:
  ui_parts::Clicks clicks_;
};

TREADFIRE_ENUM_NAMES(SocialButton::TYPE, {"TWITTER", SocialButton::TYPE::TWITTER}, {"VK", SocialButton::TYPE::VK},
                     {"OURGAME", SocialButton::TYPE::OURGAME})

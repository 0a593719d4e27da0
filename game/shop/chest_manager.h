#pragma once
// The money chest: a button that pays 500..999 and then locks itself for msToWait, counting
// down on its label. The moment of the last opening is stored, so the wait survives restarts.
#include <cstdint>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "game/panels/ui_parts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ChestManager : public engine::Component {
  TREADFIRE_COMPONENT(ChestManager)
 public:
  double msToWait = 30000;
  engine::Button* m_button_chest = nullptr;
  engine::Text* m_text_time = nullptr;
  engine::Image* m_image = nullptr;
  uint64_t lastChestOpen = 0;

  static void fields(engine::Fields<ChestManager>& f) { f.add("msToWait", &ChestManager::msToWait); }

  void on_create() override;
  void on_start() override;
  void update() override;
  void on_destroy() override;

  bool IsAchievementReady();
  void AchievementClick();

 private:
  void set_label_color(float r, float g, float b);
  ui_parts::Clicks clicks_;
};

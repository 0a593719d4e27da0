#pragma once
// Floating texts in the world: damage numbers, healing, money. Copies of the text template are
// pooled below the world canvas; each drifts up and returns itself (TextHide).
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class ManagerTextRender : public engine::Component {
  TREADFIRE_COMPONENT(ManagerTextRender)
 public:
  static constexpr const char* kTemplate = "Prefabs/Common/TextNormal";
  static constexpr int kPreload = 15;

  engine::ObjectRef m_canvas;  // the world canvas the texts live on; empty: this object

  static void fields(engine::Fields<ManagerTextRender>& f) { f.add("m_canvas", &ManagerTextRender::m_canvas); }

  void TextNormal(engine::Vec3 position, std::string text);  // "TxN", white
  void TextRed(engine::Vec3 position, std::string text);     // "TxR"
  void TextGreen(engine::Vec3 position, std::string text);   // "TxG"
  void TextGold(engine::Vec3 position, std::string text);    // "TxGL"

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void spawn(engine::Vec3 position, const std::string& text, engine::Color color);
  bool ready_ = false;
};

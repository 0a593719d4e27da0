#pragma once
// A fixed label that has a Russian version: on a Russian interface the text is replaced when
// it first becomes active.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Text;
}

class TextTransfer : public engine::Component {
  TREADFIRE_COMPONENT(TextTransfer)
 public:
  engine::Weak<engine::Text> m_text;
  std::string m_ru_string;

  static void fields(engine::Fields<TextTransfer>& f) { f.add("m_ru_string", &TextTransfer::m_ru_string); }

  void on_start() override;
};

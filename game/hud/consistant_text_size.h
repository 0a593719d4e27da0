#pragma once
// Gives a group of best-fit texts one size: the smallest that best fit picks for any of them,
// so labels side by side read alike (the longer Russian words decide for both languages).
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Text;
}

class ConsistantTextSize : public engine::Component {
  TREADFIRE_COMPONENT(ConsistantTextSize)
 public:
  std::vector<std::string> m_TextList;  // paths below this object of texts that share a size
  int m_Size = 1;

  static void fields(engine::Fields<ConsistantTextSize>& f) { f.add("m_TextList", &ConsistantTextSize::m_TextList); }

  void on_start() override;

 private:
  engine::Routine fit();
  std::vector<engine::Weak<engine::Text>> texts_;
};

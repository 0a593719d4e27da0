#pragma once
// Writes the application's version into the text on its object.
#include "engine/core/component.h"

class VersionDisplay : public engine::Component {
  TREADFIRE_COMPONENT(VersionDisplay)
 public:
  static const char* version();
  void on_start() override;
};

/*
 * Shows the TREADFIRE_VERSION string once at start; an object without a text is left alone.
 */
#include "game/visual/version_display.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"

const char* VersionDisplay::version() { return TREADFIRE_VERSION; }

void VersionDisplay::on_start() {
  if (auto* t = object().get_component<engine::Text>()) t->set_text(version());
}

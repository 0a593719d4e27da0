/*
 * Hands the concrete interface types to the global registry in one call; the base classes
 * Selectable and Graphic are not added themselves, only types built on them such as Button and
 * Text.
 */
#include "engine/ui/register_ui.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/touch_overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

// A new interface type needs its own line here to be registered by this call.
void register_ui_components() {
  auto& r = ComponentRegistry::global();
  r.add<Canvas>();
  r.add<RectTransform>();
  r.add<CanvasGroup>();
  r.add<RectMask>();
  r.add<Image>();
  r.add<Text>();
  r.add<Button>();
  r.add<Toggle>();
  r.add<InputField>();
  r.add<TouchStick>();
  r.add<TouchButton>();
  r.add<TouchOverlay>();
}

}  // namespace engine

/*
 * Gives panels a timed slide, run by slide_panel, and a way to attach a click handler to a button
 * by its path. The member bind_button forwards its own object and type name to the free function,
 * which also serves callers with another root.
 */
#include "game/panels/abstract_panel.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/panels/panel_tween.h"

engine::Routine AbstractPanel::MovePanel(engine::Vec3 pos_start, engine::Vec3 pos_move, engine::Object* panel,
                                         Callback callback) {
  // Handing over a weak handle lets the routine notice a panel destroyed during the slide; a null
  // panel becomes an empty handle.
  return slide_panel(time(), panel ? panel->handle() : engine::Weak<engine::Object>(), pos_start, pos_move, m_time_move,
                     std::move(callback));
}

engine::Button* AbstractPanel::bind_button(std::string_view path, std::function<void()> on_click) {
  return bind_child_button(object(), path, std::move(on_click), type_name());
}

engine::Button* bind_child_button(engine::Object& root, std::string_view path, std::function<void()> on_click,
                                  std::string_view owner) {
  engine::Object* child = root.find(path);
  engine::Button* button = child ? child->get_component<engine::Button>() : nullptr;
  // A missing child and a child without a Button end alike: one log entry per owner and path, no
  // handler attached, and nullptr for the caller to check.
  if (!button) {
    engine::log_once(std::string(owner) + "-button-" + std::string(path),
                     std::string(owner) + ": no button at '" + std::string(path) + "' below '" + root.name() + "'");
    return nullptr;
  }
  button->on_click.add(std::move(on_click));
  return button;
}

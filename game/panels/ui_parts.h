#pragma once
// Small helpers for screens that find their widgets by path: a missing widget is logged once,
// naming the screen and the path, and every helper then does nothing with it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace ui_parts {

template <class T>
T* find(const engine::Object& root, std::string_view path, std::string_view owner) {
  engine::Object* child = path.empty() ? const_cast<engine::Object*>(&root) : root.find(path);
  T* part = child ? child->get_component<T>() : nullptr;
  if (!part) {
    std::string line = std::string(owner) + ": no " + std::string(T::kTypeName) + " at '" + root.name() + "/" +
                       std::string(path) + "'";
    engine::log_once(line, line);
  }
  return part;
}

inline engine::Object* find_object(const engine::Object& root, std::string_view path, std::string_view owner) {
  engine::Object* child = root.find(path);
  if (!child) {
    std::string line = std::string(owner) + ": no object '" + root.name() + "/" + std::string(path) + "'";
    engine::log_once(line, line);
  }
  return child;
}

inline void set_text(engine::Text* text, std::string value) {
  if (text) text->set_text(std::move(value));
}
inline void set_color(engine::Graphic* g, engine::Color c) {
  if (g) g->set_color(c);
}
inline void set_interactable(engine::Selectable* s, bool value) {
  if (s) s->set_interactable(value);
}
inline void set_active(engine::Object* o, bool value) {
  if (o) o->set_active(value);
}

// The clicks a screen connected, disconnected together (buttons already gone are skipped).
class Clicks {
 public:
  Clicks() = default;
  Clicks(const Clicks&) = delete;
  Clicks& operator=(const Clicks&) = delete;
  ~Clicks() { clear(); }
  void add(engine::Button* button, std::function<void()> f) {
    if (!button) return;
    entries_.push_back({button->weak_self<engine::Button>(), button->on_click.add(std::move(f))});
  }
  void clear() {
    for (auto& e : entries_)
      if (engine::Button* b = e.button.get()) b->on_click.remove(e.id);
    entries_.clear();
  }

 private:
  struct Entry {
    engine::Weak<engine::Button> button;
    engine::CallbackId id;
  };
  std::vector<Entry> entries_;
};

}  // namespace ui_parts

/*
 * Turns four text events into coloured texts at a world position. Each handler differs just in its
 * colour and passes on to spawn, which takes a copy of the template from the object pool and fills
 * it in. Creation must have preloaded the template, or spawn does nothing.
 */
#include "game/hud/manager_text_render.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/pool/object_pool.h"
#include "engine/ui/text.h"
#include "game/core/game_events.h"

void ManagerTextRender::on_create() {
  // The preload result decides for the component's whole life whether texts appear; nothing tries
  // again later.
  ready_ = runtime().pool().preload(kTemplate, kPreload);
  if (!ready_) engine::log_once("text-render-template", std::string("ManagerTextRender: no template ") + kTemplate + "; no texts");
}

void ManagerTextRender::on_enable() {
  auto& m = runtime().messenger();
  m.add_listener(GameEvents::TxN, this, &ManagerTextRender::TextNormal);
  m.add_listener(GameEvents::TxR, this, &ManagerTextRender::TextRed);
  m.add_listener(GameEvents::TxG, this, &ManagerTextRender::TextGreen);
  m.add_listener(GameEvents::TxGL, this, &ManagerTextRender::TextGold);
}

void ManagerTextRender::on_disable() {
  auto& m = runtime().messenger();
  m.remove_listener(GameEvents::TxN, this, &ManagerTextRender::TextNormal);
  m.remove_listener(GameEvents::TxR, this, &ManagerTextRender::TextRed);
  m.remove_listener(GameEvents::TxG, this, &ManagerTextRender::TextGreen);
  m.remove_listener(GameEvents::TxGL, this, &ManagerTextRender::TextGold);
}

void ManagerTextRender::TextNormal(engine::Vec3 p, std::string t) { spawn(p, t, {1, 1, 1, 1}); }
void ManagerTextRender::TextRed(engine::Vec3 p, std::string t) { spawn(p, t, {1, 0, 0, 1}); }
void ManagerTextRender::TextGreen(engine::Vec3 p, std::string t) { spawn(p, t, {0, 1, 0, 1}); }
void ManagerTextRender::TextGold(engine::Vec3 p, std::string t) { spawn(p, t, {1, 0.95f, 0, 1}); }

void ManagerTextRender::spawn(engine::Vec3 position, const std::string& text, engine::Color color) {
  if (!ready_) return;
  // Divided by 5 below, this shifts the text sideways by -0.6 to 0.4 in steps of 0.2, so that
  // texts from one spot do not all cover each other.
  const int r = runtime().random().range(-3, 3);  // -3 .. 2
  // The canvas is both the parent of the copy and the source of its rotation.
  engine::Object* canvas = m_canvas.get() ? m_canvas.get() : &object();
  engine::Object* copy = runtime().pool().spawn(kTemplate, {position.x + float(r) / 5.0f, position.y, position.z},
                                                canvas->rotation(), canvas);
  if (!copy) return;
  if (auto* t = copy->get_component_in_children<engine::Text>()) {
    // Text and colour are set on every spawn, as a pooled copy may still carry those of its last
    // use.
    t->set_text(text);
    t->set_color(color);
  }
}

/*
 * Routes pointers, keys, typed text and focus to widgets on canvases. pointer_event raycasts a
 * press: a handler that accepts it is kept in pointers_ and gets that pointer's moves and release
 * wherever they land, while a press that hits nothing joins free_pointers_ and drives
 * VirtualInput's pointer. update turns submit and navigation input into key and navigate, which
 * raycast too, to pass over covered widgets. These walks share nodes_, so a raycast must not run
 * while another walk is still reading the list.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/virtual_input.h"
#include "engine/render/render_context.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// The first enabled handler on the object or above it, up to the canvas.
Component* handler_above(Object& object, const Canvas& canvas, PointerHandler*& handler) {
  for (Object* o = &object; o; o = o->parent()) {
    for (std::size_t i = 0; i < o->component_count(); ++i) {
      Component* c = o->component(i);
      if (!c->enabled() || c->destroy_pending()) continue;
      // A cast across the class tree: a widget such as TouchStick has Component and PointerHandler
      // as separate bases.
      if (auto* h = dynamic_cast<PointerHandler*>(c)) {
        handler = h;
        return c;
      }
    }
    // Checked after the object's components, so a handler on the canvas object itself still
    // counts.
    if (o == &canvas.object()) break;
  }
  handler = nullptr;
  return nullptr;
}

}  // namespace

UiSystem& UiSystem::of(Runtime& runtime) { return runtime.single_instance<UiSystem>(); }

UiSystem* UiSystem::find(Runtime& runtime) {
  return runtime.has_single_instance<UiSystem>() ? &runtime.single_instance<UiSystem>() : nullptr;
}

Vec2 UiSystem::screen_size() const {
  RenderContext& rc = RenderContext::of(runtime());
  return {float(rc.screen_width()), float(rc.screen_height())};
}

void UiSystem::add_canvas(Canvas* canvas) {
  for (auto& c : canvases_)
    if (c.get() == canvas) return;
  canvases_.push_back(canvas->weak_self<Canvas>());
}

void UiSystem::remove_canvas(Canvas* canvas) {
  // Also drops references whose canvas no longer exists.
  std::erase_if(canvases_, [&](const Weak<Canvas>& c) { return !c || c.get() == canvas; });
}

void UiSystem::canvases_front_to_back(std::vector<Canvas*>& out) {
  out.clear();
  for (auto& c : canvases_)
    if (Canvas* canvas = c.get(); canvas && canvas->is_active_and_enabled() && !canvas->in_world() && root_canvas_of(canvas->object()) == canvas)
      out.push_back(canvas);
  // Registration order breaks ties: later canvases draw later, so they are in front.
  std::reverse(out.begin(), out.end());
  // A stable sort keeps the reversed order among equals. Canvases A, B, C with orders 0, 5, 0 are
  // reversed to C, B, A and end as B, C, A.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sort_order > b->sort_order; });
}

// Finds the frontmost graphic under p and the handler that answers for it. The handler may be
// null: a plain raycast target still stops the search and blocks what lies behind it. On a miss,
// out is left as it was.
bool UiSystem::raycast(Vec2 p, Hit& out) {
  std::vector<Canvas*> canvases;
  canvases_front_to_back(canvases);
  Vec2 screen = screen_size();
  for (Canvas* canvas : canvases) {
    nodes_.clear();
    collect_ui_nodes(*canvas, screen, nodes_);
    // Runs backwards, as does the loop over components, so that at one spot the later node wins
    // over the earlier.
    for (auto n = nodes_.rbegin(); n != nodes_.rend(); ++n) {
      if (!n->groups.blocks_raycasts) continue;
      Object& o = *n->object;
      for (std::size_t i = o.component_count(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(o.component(i));
        if (!g || !g->raycast_target || !g->enabled() || g->destroy_pending()) continue;
        Rect r = canvas->canvas_to_screen(n->frame.canvas_rect(), screen);
        PointerHandler* handler = nullptr;
        Component* hc = handler_above(o, *canvas, handler);
        if (handler && handler->min_touch_points() > 0) {
          // The minimum comes from the handler, though the rectangle is the graphic's: 44 points
          // at 2 pixels per point ask for at least 88 pixels each way.
          float m = handler->min_touch_points() * pixels_per_point_;
          r = r.at_least({m, m});
        }
        // Clipping follows the growth, so the enlarged area cannot take presses outside the clip.
        if (n->clipped) r = r.intersect(canvas->canvas_to_screen(n->clip, screen));
        if (!r.contains(p)) continue;
        out = {g, handler, hc, canvas};
        return true;
      }
    }
  }
  return false;
}

// Null means either that nothing was hit or that the graphic there has no handler.
PointerHandler* UiSystem::handler_at(Vec2 p) {
  Hit hit;
  return raycast(p, hit) ? hit.handler : nullptr;
}

// The result points into pointers_ and holds only until an entry is added or erased.
UiSystem::Held* UiSystem::held(int64_t id) {
  for (auto& h : pointers_)
    if (h.id == id) return &h;
  return nullptr;
}

void UiSystem::release(int64_t id, Vec2 position, bool cancelled) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Held& h) { return h.id == id; });
  if (it == pointers_.end()) return;
  Held h = *it;
  pointers_.erase(it);  // first: the handler may start another press from its callbacks
  Component* c = h.component.get();
  // The weak reference guards the raw handler pointer beside it. A widget destroyed or disabled
  // since the press gets no pointer_up.
  if (!c || !c->is_active_and_enabled()) return;
  // Compares handlers, not graphics, so letting go over another part of the same widget still
  // counts as over it. A cancelled press still gets pointer_up, but with false.
  bool over_self = !cancelled && handler_at(position) == h.handler;
  h.handler->pointer_up({id, position, h.press, h.canvas, this}, over_self);
}

bool UiSystem::pointer_event(const PointerEvent& e) {
  if (e.phase == PointerPhase::kDown) focus_visible_ = false;
  VirtualInput& input = runtime().input();
  auto is_free = std::find(free_pointers_.begin(), free_pointers_.end(), e.id);
  switch (e.phase) {
    case PointerPhase::kDown: {
      // A second press under the same id means the first was not seen to end, so that one is
      // cancelled before the new one starts.
      if (held(e.id)) release(e.id, e.position, true);
      if (is_free != free_pointers_.end()) free_pointers_.erase(is_free);
      Hit hit;
      if (raycast(e.position, hit)) {
        auto* selectable = dynamic_cast<Selectable*>(hit.handler_component);
        InputField* field = editing();
        // Editing ends before the new widget sees its press, and goes on when the press lands on
        // the edited field itself.
        if (field && field != hit.handler_component) field->deactivate();
        if (hit.handler && hit.handler->pointer_down({e.id, e.position, e.position, hit.canvas, this})) {
          pointers_.push_back({e.id, e.position, hit.handler_component->weak_self<Component>(), hit.handler, hit.canvas});
          if (selectable) set_focused(selectable);
        }
        // True even if no handler accepted the press, so a plain panel keeps it from reaching the
        // game.
        return true;
      }
      if (InputField* field = editing()) field->deactivate();
      set_focused(nullptr);
      free_pointers_.push_back(e.id);
      input.set_pointer(e.position, true);
      return false;
    }
    case PointerPhase::kMove: {
      if (Held* h = held(e.id)) {
        Component* c = h->component.get();
        // The widget went away under the finger. release makes the same check, so it only forgets
        // the press and calls no handler.
        if (!c || !c->is_active_and_enabled()) {
          release(e.id, e.position, true);
          return true;
        }
        h->handler->pointer_move({e.id, e.position, h->press, h->canvas, this});
        return true;
      }
      // A hovering mouse moves the pointer too, but only while no free press holds it.
      if (is_free != free_pointers_.end() || free_pointers_.empty()) input.set_pointer(e.position, !free_pointers_.empty());
      return false;
    }
    case PointerPhase::kUp:
    case PointerPhase::kCancel: {
      if (held(e.id)) {
        release(e.id, e.position, e.phase == PointerPhase::kCancel);
        return true;
      }
      if (is_free != free_pointers_.end()) {
        free_pointers_.erase(is_free);
        // Another free finger may still be down: with two, lifting the first moves the pointer to
        // where it lifted but keeps it pressed.
        input.set_pointer(e.position, !free_pointers_.empty());
      }
      return false;
    }
  }
  return false;
}

void UiSystem::text_input(std::string_view utf8) {
  if (InputField* f = editing()) f->insert(utf8);
}

// A plain graphic in front covers the widget as well, having no handler to match. The widget's own
// child graphics lead up to it and do not, and a spot where nothing is hit counts as uncovered.
bool UiSystem::covered(const Component& widget, Vec2 centre) {
  Hit hit;
  return raycast(centre, hit) && hit.handler_component != &widget;
}

bool UiSystem::covered(const Component& widget) {
  UiFrame frame;
  const Canvas* canvas = nullptr;
  Vec2 screen = screen_size();
  if (!ui_frame_of(widget.object(), screen, frame, &canvas) || !canvas) return false;
  Rect r = canvas->canvas_to_screen(frame.canvas_rect(), screen);
  return covered(widget, (r.min + r.max) * 0.5f);
}

// Goes through the canvases from the front and clicks the first default button whose centre is
// uncovered. Within one canvas the later nodes are tried first.
bool UiSystem::click_default_button() {
  std::vector<Canvas*> canvases;
  canvases_front_to_back(canvases);
  Vec2 screen = screen_size();
  std::vector<std::pair<Button*, Vec2>> defaults;
  for (Canvas* canvas : canvases) {
    nodes_.clear();
    collect_ui_nodes(*canvas, screen, nodes_);
    defaults.clear();
    for (auto n = nodes_.rbegin(); n != nodes_.rend(); ++n) {
      if (!n->groups.interactable) continue;
      auto* b = n->object->get_component<Button>();
      if (b && b->is_default && b->is_active_and_enabled() && b->interactable) {
        Rect r = canvas->canvas_to_screen(n->frame.canvas_rect(), screen);
        defaults.emplace_back(b, (r.min + r.max) * 0.5f);
      }
    }
    // Checked after the walk: a raycast reuses the node list.
    for (auto& [b, centre] : defaults)
      if (!covered(*b, centre)) {
        // The click may run callbacks that change the interface, so the walk ends right after it.
        b->click();
        return true;
      }
  }
  return false;
}

bool UiSystem::key(UiKey k) {
  // A field being edited gets the key, Enter included, and its answer is final: no button is tried
  // after it.
  if (InputField* f = editing()) return f->key(k);
  if (k != UiKey::kEnter) return false;
  // When the focused widget is unfit or covered, Enter falls through to the default button.
  Selectable* s = focused();
  if (s && s->is_active_and_enabled() && s->is_interactable() &&
      (dynamic_cast<Button*>(s) || dynamic_cast<Toggle*>(s)) && !covered(*s)) {
    s->submit();
    return true;
  }
  return click_default_button();
}

TextInputFocus UiSystem::text_input_focus() {
  TextInputFocus f;
  InputField* field = editing();
  if (!field) return f;
  UiFrame frame;
  const Canvas* canvas = nullptr;
  Vec2 screen = screen_size();
  f.active = true;
  // Without a frame the field still counts as active; only its rectangle keeps the default values.
  if (ui_frame_of(field->object(), screen, frame, &canvas)) {
    Rect r = canvas->canvas_to_screen(frame.canvas_rect(), screen);
    f.min = r.min;
    f.max = r.max;
  }
  return f;
}

Selectable* UiSystem::focused() const {
  auto* s = dynamic_cast<Selectable*>(focused_.get());
  // Disabling a widget hides the focus but keeps the reference, so it is focused again once
  // enabled, unless the focus has moved meanwhile.
  return s && s->is_active_and_enabled() ? s : nullptr;
}

void UiSystem::set_focused(Selectable* s) { focused_ = s ? s->weak_self<Component>() : Weak<Component>(); }

InputField* UiSystem::editing() const {
  auto* f = dynamic_cast<InputField*>(editing_.get());
  return f && f->is_focused() ? f : nullptr;
}

void UiSystem::set_editing(InputField* field) {
  InputField* previous = editing();
  // Stored before the previous field is deactivated, so code run by deactivate finds the new
  // reference in place. Choosing the same field again deactivates nothing.
  editing_ = field ? field->weak_self<Component>() : Weak<Component>();
  if (previous && previous != field) previous->deactivate();
}

void UiSystem::on_destroy() {
  // Presses still held are forgotten without a pointer_up.
  pointers_.clear();
  free_pointers_.clear();
  canvases_.clear();
}

void UiSystem::update() {
  VirtualInput& input = runtime().input();
  if (input.get_button_down(kUiSubmit)) key(UiKey::kEnter);
  // An axis moves the focus once each time it is pushed past half way.
  const Vec2 now{input.get_axis(kUiNavigateX), input.get_axis(kUiNavigateY)};
  Vec2 step;
  // Compares with the last frame: x values of 0.2, 0.7 and 0.9 give one step, at 0.7, and x must
  // come back to 0.5 or less before it can step again.
  if (std::fabs(now.x) > 0.5f && !(std::fabs(last_navigate_.x) > 0.5f)) step.x = now.x > 0 ? 1.0f : -1.0f;
  if (std::fabs(now.y) > 0.5f && !(std::fabs(last_navigate_.y) > 0.5f)) step.y = now.y > 0 ? 1.0f : -1.0f;
  last_navigate_ = now;
  if (step.x != 0 || step.y != 0) navigate(step);
}

// Moves the focus within the frontmost canvas that has an uncovered button or toggle; canvases
// behind it are not considered. Returns whether a widget was given the focus.
bool UiSystem::navigate(Vec2 direction) {
  std::vector<Canvas*> canvases;
  canvases_front_to_back(canvases);
  Vec2 screen = screen_size();
  for (Canvas* canvas : canvases) {
    nodes_.clear();
    collect_ui_nodes(*canvas, screen, nodes_);
    struct Candidate {
      Selectable* s;
      Vec2 centre;
      bool is_default;
    };
    std::vector<Candidate> found;
    for (auto& n : nodes_) {
      if (!n.groups.interactable) continue;
      for (std::size_t i = 0; i < n.object->component_count(); ++i) {
        auto* s = dynamic_cast<Selectable*>(n.object->component(i));
        if (!s || !s->is_active_and_enabled() || !s->interactable) continue;
        if (!dynamic_cast<Button*>(s) && !dynamic_cast<Toggle*>(s)) continue;  // sticks and fields keep to touch
        Rect r = canvas->canvas_to_screen(n.frame.canvas_rect(), screen);
        auto* b = dynamic_cast<Button*>(s);
        found.push_back({s, (r.min + r.max) * 0.5f, b && b->is_default});
      }
    }
    // Done after the walk, because covered raycasts and refills nodes_.
    std::erase_if(found, [this](const Candidate& c) { return covered(*c.s, c.centre); });
    if (found.empty()) continue;
    Selectable* current = focused();
    const Candidate* from = nullptr;
    for (auto& c : found)
      if (c.s == current) from = &c;
    Selectable* next = nullptr;
    if (!from) {
      // Nothing of this screen focused yet: start on its default button.
      next = found.front().s;
      for (auto& c : found)
        if (c.is_default) next = c.s;
    } else {
      float best = 1e30f;
      for (auto& c : found) {
        if (c.s == from->s) continue;
        Vec2 d = c.centre - from->centre;
        float along = d.x * direction.x + d.y * direction.y;
        // A candidate must lie more than a pixel ahead, which rules out those behind or level with
        // the current one.
        if (along <= 1) continue;
        float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Pushing right, a button 100 ahead and 30 to the side scores 100 + 60 = 160 and loses to
        // one 150 straight ahead.
        float score = along + 2 * across;  // straight ahead beats off to the side
        if (score < best) best = score, next = c.s;
      }
    }
    // Nothing lies further that way, so the focus stays where it is.
    if (!next) return false;
    set_focused(next);
    focus_visible_ = true;
    return true;
  }
  return false;
}

}  // namespace engine

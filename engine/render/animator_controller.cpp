/*
 * Converts a data tree into an AnimatorController and provides the lookups playback uses: a state
 * by name and a track's value at a time. Parsing carries on past faults, adding a message for
 * those it reports and keeping what it could read. States are read first because the default, the
 * transitions and each "next" are checked against the complete list. Keys and events are sorted
 * here, and sample_track() and the animator's event walk depend on that order.
 */
#include "engine/render/animator_controller.h"

#include <algorithm>

#include "engine/assets/data_value.h"
#include "engine/render/sprite_atlas.h"

namespace engine {

// With duplicate names the first state wins. The pointer refers to an element of states, so it is
// valid only while that vector is unchanged and alive.
const AnimationState* AnimatorController::state(std::string_view name) const {
  for (const AnimationState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

// Keys must be in ascending time. An empty track gives a default Vec2, so callers that want to
// leave a property alone must check for that first.
Vec2 sample_track(const std::vector<AnimationKey>& keys, float time) {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Finds the first key at or after the time and blends from the one before it. With keys [0, 1]
    // and [0.5, 0], time 0.125 gives t = 0.25 and the value 0.75. Two keys at the same time make a
    // jump: the earlier one applies at that time, the later one just after it.
    if (time <= keys[i].time) {
      const AnimationKey& a = keys[i - 1];
      const AnimationKey& b = keys[i];
      const float span = b.time - a.time;
      // Avoids dividing by a tiny span; keys that close together go straight to the later value.
      const float t = span > 1e-6f ? (time - a.time) / span : 1.0f;
      return a.value + (b.value - a.value) * t;
    }
  }
  return keys.back().value;
}

namespace {

// On a missing or non-numeric value, out keeps what it held, so defaults survive. A number is
// written whatever its range, and callers check that themselves.
bool read_number(const DataValue* v, float& out) {
  if (!v || !v->is_number()) return false;
  out = float(v->number());
  return true;
}

// Reads keys one by one: a bad key is reported with its index and skipped, and the others still
// count.
void read_track(const DataValue& list, bool two_values, std::vector<AnimationKey>& out, const std::string& place,
                std::vector<std::string>& errors) {
  if (!list.is_array()) {
    errors.push_back(place + ": expected a list of [time, value] keys");
    return;
  }
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DataValue& k = list.items[i];
    AnimationKey key;
    bool ok = k.is_array() && k.items.size() == 2 && k.items[0].is_number();
    if (ok) {
      key.time = float(k.items[0].number());
      const DataValue& v = k.items[1];
      if (two_values && v.is_array() && v.items.size() == 2 && v.items[0].is_number() && v.items[1].is_number())
        key.value = {float(v.items[0].number()), float(v.items[1].number())};
      else if (two_values && v.is_number())
        key.value = {float(v.number()), float(v.number())};
      else if (!two_values && v.is_number())
        key.value = {float(v.number()), 0};
      else
        ok = false;
    }
    if (!ok) {
      errors.push_back(place + "[" + std::to_string(i) + "]: expected [time, " +
                       (two_values ? "[x, y]]" : "number]"));
      continue;
    }
    out.push_back(key);
  }
  // The sort is stable so that keys sharing a time stay in file order, which decides the direction
  // of a jump.
  std::stable_sort(out.begin(), out.end(), [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
}

// The order of the steps matters: frames, fps and tracks come before the length, which is derived
// from them, and the length comes before the events, which are placed against it.
void read_state(const std::string& name, const DataValue& s, const SpriteAtlas* atlas, AnimationState& st,
                std::vector<std::string>& errors) {
  const std::string place = "states \"" + name + "\"";
  st.name = name;
  if (!s.is_object()) {
    errors.push_back(place + ": expected an object");
    return;
  }
  if (const DataValue* frames = s.get("frames")) {
    if (!frames->is_array()) errors.push_back(place + ": \"frames\" should be a list of sprite paths");
    else
      for (auto& f : frames->items)
        if (f.is_string()) st.frames.push_back(f.text);
        else errors.push_back(place + ": \"frames\" should hold sprite path strings");
  }
  if (const DataValue* seq = s.get("sequence")) {
    if (!seq->is_string()) errors.push_back(place + ": \"sequence\" should be a sprite path without its number");
    else if (const std::vector<std::string>* list = atlas ? atlas->sequence(seq->text) : nullptr)
      st.frames.insert(st.frames.end(), list->begin(), list->end());
    else
      errors.push_back(place + ": no numbered sprites \"" + seq->text + "_NN\" in the atlas");
  }
  if (s.get("fps") && (!read_number(s.get("fps"), st.fps) || st.fps <= 0)) {
    errors.push_back(place + ": \"fps\" should be a positive number");
    // A zero or negative number has already been stored by read_number(), so the default must be
    // put back; the length below divides by it.
    st.fps = 12;
  }
  if (const DataValue* loop = s.get("loop")) {
    if (loop->kind == DataValue::Kind::Bool) st.loop = loop->boolean;
    else errors.push_back(place + ": \"loop\" should be true or false");
  }
  if (const DataValue* next = s.get("next")) {
    if (next->is_string()) st.next = next->text;
    else errors.push_back(place + ": \"next\" should be a state name");
  }
  if (const DataValue* tracks = s.get("tracks")) {
    if (!tracks->is_object()) errors.push_back(place + ": \"tracks\" should be an object of tracks");
    else
      for (auto& [track, keys] : tracks->members) {
        if (track == "alpha") read_track(keys, false, st.alpha, place + " tracks alpha", errors);
        else if (track == "scale") read_track(keys, true, st.scale, place + " tracks scale", errors);
        else errors.push_back(place + ": unknown track \"" + track + "\" (known: alpha, scale)");
      }
  }
  float length = 0;
  if (s.get("length") && (!read_number(s.get("length"), length) || length <= 0)) {
    errors.push_back(place + ": \"length\" should be a positive number of seconds");
    length = 0;
  }
  // Without a usable "length" the longest part decides: six frames at 12 fps last 0.5 s, and an
  // alpha key at 0.8 stretches that to 0.8. Keys are sorted, so the last one is the latest.
  if (length <= 0) {
    length = float(st.frames.size()) / st.fps;
    if (!st.alpha.empty()) length = std::max(length, st.alpha.back().time);
    if (!st.scale.empty()) length = std::max(length, st.scale.back().time);
  }
  // The floor also applies to a given "length". A state with no frames or tracks would otherwise
  // get length 0, and a looping one would use up no time on each pass of Animator::advance().
  st.length = std::max(length, 1.0f / 60.0f);
  if (const DataValue* events = s.get("events")) {
    if (!events->is_array()) errors.push_back(place + ": \"events\" should be a list");
    else
      for (std::size_t i = 0; i < events->items.size(); ++i) {
        const DataValue& e = events->items[i];
        const DataValue* time = e.get("time");
        const DataValue* call = e.get("call");
        AnimationEvent ev;
        bool ok = call && call->is_string() && !call->text.empty() && time;
        if (ok && time->is_string() && time->text == "end") ev.time = st.length;
        else if (ok && time->is_number()) ev.time = std::clamp(float(time->number()), 0.0f, st.length);
        else ok = false;
        if (!ok) {
          errors.push_back(place + " events[" + std::to_string(i) +
                           "]: expected {\"time\": seconds or \"end\", \"call\": method name}");
          continue;
        }
        ev.method = call->text;
        st.events.push_back(std::move(ev));
      }
    // Animator::fire() stops at the first event past its range, so order is required. Events at
    // the same time keep their file order.
    std::stable_sort(st.events.begin(), st.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
}

}  // namespace

// The result is not null even for unusable data: a wrong top level gives a controller with just
// its path. Messages are appended to errors, which is not cleared.
std::shared_ptr<AnimatorController> parse_animator_controller(const DataValue& data, const std::string& path,
                                                              const SpriteAtlas* atlas,
                                                              std::vector<std::string>& errors) {
  auto c = std::make_shared<AnimatorController>();
  c->path = path;
  if (!data.is_object()) {
    errors.push_back("top level: expected an object with \"states\"");
    return c;
  }
  const DataValue* states = data.get("states");
  if (!states || !states->is_object()) errors.push_back("states: expected an object of states by name");
  else
    for (auto& [name, s] : states->members) {
      AnimationState st;
      read_state(name, s, atlas, st, errors);
      c->states.push_back(std::move(st));
    }
  if (const DataValue* def = data.get("default")) {
    // A default that names no state leaves default_state empty; the first state is used only when
    // the key is absent.
    if (def->is_string() && c->state(def->text)) c->default_state = def->text;
    else errors.push_back("default: should name one of the states");
  } else if (!c->states.empty()) {
    c->default_state = c->states.front().name;
  }
  if (const DataValue* params = data.get("parameters"); params && params->is_object())
    for (auto& [name, v] : params->members) {
      if (v.kind == DataValue::Kind::Bool) c->parameters.emplace_back(name, v.boolean);
      else errors.push_back("parameters \"" + name + "\": should be true or false");
    }
  if (const DataValue* list = data.get("transitions")) {
    if (!list->is_array()) errors.push_back("transitions: expected a list");
    else
      for (std::size_t i = 0; i < list->items.size(); ++i) {
        const DataValue& t = list->items[i];
        const DataValue *from = t.get("from"), *to = t.get("to"), *when = t.get("when"), *value = t.get("value");
        const std::string place = "transitions[" + std::to_string(i) + "]";
        // "value" may be left out, but if present it must be a bool.
        if (!from || !from->is_string() || !to || !to->is_string() || !when || !when->is_string() ||
            (value && value->kind != DataValue::Kind::Bool)) {
          errors.push_back(place + ": expected {\"from\", \"to\", \"when\": parameter, \"value\": bool}");
          continue;
        }
        // Only the state names are checked. A parameter that was not declared reads as false until
        // set_bool() adds it, so a transition waiting for false on it can fire straight away.
        if (!c->state(to->text) || (from->text != "*" && !c->state(from->text))) {
          errors.push_back(place + ": \"from\" (\"" + from->text + "\") and \"to\" (\"" + to->text +
                           "\") should name states (\"*\" for any)");
          continue;
        }
        c->transitions.push_back({from->text, to->text, when->text, value ? value->boolean : true});
      }
  }
  // Runs after all states are read, so "next" may name one further down. A bad name is reported
  // but kept, and playback then treats the state as having no next one.
  for (const AnimationState& s : c->states)
    if (!s.next.empty() && !c->state(s.next))
      errors.push_back("states \"" + s.name + "\": \"next\" names no state (\"" + s.next + "\")");
  return c;
}

}  // namespace engine

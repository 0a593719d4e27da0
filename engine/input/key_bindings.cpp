/*
 * Holds one key per action and keeps the keys distinct by swapping. Both the stored choices read
 * by load and the keys offered during a capture go through set_key, which refuses unusable keys
 * and raises the revision. The action table fixes the order of the key array, so an action's index
 * means the same in keys_, in the store names and in capturing_.
 */
#include "engine/input/key_bindings.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/store/key_value_store.h"

namespace engine {

KeyBindings::KeyBindings() { load(global_store()); }

KeyBindings& KeyBindings::of(Runtime& runtime) { return runtime.service<KeyBindings>(); }

const std::array<KeyAction, KeyBindings::kCount>& KeyBindings::actions() {
  // Default keys must be distinct and not reserved, since reset_defaults copies them without the
  // checks of set_key.
  static const std::array<KeyAction, kCount> table{{
      {"MOVE_UP", "Vertical", 1, 26},          {"MOVE_DOWN", "Vertical", -1, 22},
      {"MOVE_LEFT", "Horizontal", -1, 4},      {"MOVE_RIGHT", "Horizontal", 1, 7},
      {"TURRET_UP", "VTurret", 1, 12},         {"TURRET_DOWN", "VTurret", -1, 14},
      {"TURRET_LEFT", "HTurret", -1, 13},      {"TURRET_RIGHT", "HTurret", 1, 15},
      {"FIRE", "Fire1", 0, 44},                {"AIM", "Comm", 0, 224},
      {"AUTO_AIM", "AShot1", 0, 225},          {"P2_UP", "Vertical2", 1, 96},
      {"P2_DOWN", "Vertical2", -1, 93},        {"P2_LEFT", "Horizontal2", -1, 92},
      {"P2_RIGHT", "Horizontal2", 1, 94},      {"P2_FIRE", "Fire2", 0, 98},
      {"P2_AIM", "Comm2", 0, 88},
  }};
  return table;
}

// The index is not checked; it must be below kCount.
std::string KeyBindings::store_key(std::size_t action) { return "KEY_" + std::string(actions()[action].id); }

bool KeyBindings::reserved(int key) {
  // Escape, Enter, P, the arrows, the phone's back key.
  return key == kEscape || key == 40 || key == 19 || (key >= 79 && key <= 82) || key == 270;
}

std::string KeyBindings::key_name(int key) {
  // Letters run from 4 to 29, so 26 gives 'A' + 22, which is W.
  if (key >= 4 && key <= 29) return std::string(1, char('A' + key - 4));
  if (key >= 30 && key <= 38) return std::string(1, char('1' + key - 30));
  // Zero comes after nine in this numbering, so it cannot share the formula above.
  if (key == 39) return "0";
  if (key >= 58 && key <= 69) return "F" + std::to_string(key - 57);
  if (key >= 89 && key <= 97) return "Num " + std::to_string(key - 88);
  switch (key) {
    case kNoKey: return "-";
    case 42: return "Backspace";
    case 43: return "Tab";
    case 44: return "Space";
    case 88: return "Num Enter";
    case 98: return "Num 0";
    case 99: return "Num .";
    case 224: return "Left Ctrl";
    case 225: return "Left Shift";
    case 226: return "Left Alt";
    case 228: return "Right Ctrl";
    case 229: return "Right Shift";
    case 230: return "Right Alt";
    default: return "Key " + std::to_string(key);
  }
}

bool KeyBindings::set_key(std::size_t action, int key) {
  if (action >= kCount || key <= kNoKey || key >= kMaxKey || reserved(key))
    return false;
  // Giving FIRE the key 224 hands AIM, which had it by default, FIRE's old 44. This must happen
  // before keys_[action] is overwritten, or the old key would be lost.
  for (std::size_t i = 0; i < kCount; ++i)
    if (i != action && keys_[i] == key) keys_[i] = keys_[action];
  keys_[action] = key;
  ++revision_;
  return true;
}

void KeyBindings::reset_defaults() {
  for (std::size_t i = 0; i < kCount; ++i) keys_[i] = actions()[i].default_key;
  ++revision_;
}

bool KeyBindings::offer_key(int key) {
  if (!capturing()) return false;
  const auto action = std::size_t(capturing_);
  // Escape is tested first, so it ends the capture without reaching set_key and the binding stays
  // as it was.
  if (key == kEscape || set_key(action, key)) capturing_ = -1;
  return true;  // a refused key waits for another; nothing drives the tank meanwhile
}

void KeyBindings::load(const KeyValueStore& store) {
  reset_defaults();
  const std::string file = store.is_file_backed() ? store.file_path().string() : std::string("the store");
  // Zero, which is kNoKey, marks an action without a usable stored key.
  std::array<int, kCount> stored{};
  for (std::size_t i = 0; i < kCount; ++i) {
    const std::string name = store_key(i);
    if (!store.has_key(name)) continue;
    const bool is_int = store.value_type(name) == KeyValueStore::ValueType::Int;
    // A value of another type becomes kNoKey and is never read as an int.
    const int key = is_int ? store.get_int(name) : kNoKey;
    bool repeated = false;
    for (std::size_t j = 0; j < i; ++j)
      if (stored[j] == key) repeated = true;
    if (!is_int || key <= kNoKey || key >= kMaxKey || reserved(key) || repeated) {
      log(file + ": \"" + name + "\" is not a usable key; using " + key_name(actions()[i].default_key));
      continue;
    }
    stored[i] = key;
  }
  // Applied in order: an action left at its default gives way to a stored choice of its key.
  for (std::size_t i = 0; i < kCount; ++i)
    if (stored[i] != kNoKey) set_key(i, stored[i]);
  capturing_ = -1;
}

void KeyBindings::save(KeyValueStore& store) const {
  // Defaults are written too, so the next load treats them as stored choices.
  for (std::size_t i = 0; i < kCount; ++i) store.set_int(store_key(i), keys_[i]);
}

}  // namespace engine

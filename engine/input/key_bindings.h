#pragma once
// The keys players may choose for driving, aiming and firing, as the platform's keyboard reads
// them. Keys are USB HID usage ids (the numbering of SDL scancodes: A = 4, Space = 44), so the
// table stays below the platform. The settings screen changes them through capture(); the store
// keeps them under "KEY_" + the action's id. Menu keys (Escape, Enter, P, the arrows) are fixed
// so nobody can lock themselves out of the menus.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/runtime_service.h"

namespace engine {

class KeyValueStore;
class Runtime;

struct KeyAction {
  std::string_view id;     // the stored key is "KEY_" + id
  std::string_view input;  // the virtual axis or button it drives
  float value;             // +1 / -1 along an axis; 0 for a button
  int default_key;
};

class KeyBindings final : public RuntimeService {
 public:
  static constexpr std::size_t kCount = 17;
  static constexpr int kNoKey = 0;
  static constexpr int kEscape = 41;
  static constexpr int kMaxKey = 512;  // SDL_NUM_SCANCODES

  static KeyBindings& of(Runtime& runtime);
  static const std::array<KeyAction, kCount>& actions();
  static std::string store_key(std::size_t action);
  // Keys that keep their fixed meaning and cannot be chosen.
  static bool reserved(int key);
  // A short name for the settings screen ("W", "Space", "Num 8"); "Key 123" for others.
  static std::string key_name(int key);

  // Starts with what the process-wide store holds.
  KeyBindings();

  int key(std::size_t action) const { return keys_[action]; }
  // Binds the key; an action that had it takes this action's old key (no key drives two actions).
  // Reserved or out-of-range keys are refused (false).
  bool set_key(std::size_t action, int key);
  void reset_defaults();

  // The next key pressed goes to the action; Escape gives up. The platform offers each pressed
  // key first; a taken key drives nothing else.
  void capture(std::size_t action) { capturing_ = action < kCount ? int(action) : -1; }
  void cancel_capture() { capturing_ = -1; }
  bool capturing() const { return capturing_ >= 0; }
  int capturing_action() const { return capturing_; }
  bool offer_key(int key);
  // Counts every change, so a screen can refresh and the store be written.
  int revision() const { return revision_; }

  // Reads the stored keys; a stored value that is not a usable key (or repeats an earlier one)
  // falls back to the default with one message naming the store file and the key.
  void load(const KeyValueStore& store);
  void save(KeyValueStore& store) const;

 private:
  std::array<int, kCount> keys_{};
  int capturing_ = -1;
  int revision_ = 0;
};

}  // namespace engine

#pragma once
// Persistent key-value store: per key one int32, float or string value, kept in one JSON file
// ("store.json" in the folder given to open()). Until it is opened the store lives in memory only.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class KeyValueStore {
 public:
  enum class ValueType { Int, Float, String };
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  static constexpr const char* kFileName = "store.json";

  KeyValueStore();

  // Uses directory + "/store.json" from now on, creating the folder if needed, and replaces the
  // contents with the file's. A missing file is a fresh start. An unreadable file is moved aside
  // ("store.json.broken-<UTC time>") and the store starts empty; single bad entries of a sound
  // file are skipped and the original is copied aside under the same kind of name. Returns false
  // when the folder could not be made or the file did not load cleanly (the reason is logged).
  bool open(const std::filesystem::path& directory);

  // Writes the file atomically (temporary file, fsync, rename). In memory only: nothing to do.
  // Failure is logged and reported as false; the contents stay in memory.
  bool save();

  bool has_key(std::string_view key) const;
  std::optional<ValueType> value_type(std::string_view key) const;

  // A missing key, or one holding another type, reads as the fallback.
  int32_t get_int(std::string_view key, int32_t fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  std::string get_string(std::string_view key, std::string fallback = "") const;

  // Each replaces whatever the key held, whatever its type. Non-finite floats are refused.
  void set_int(std::string_view key, int32_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string value);

  void delete_key(std::string_view key);
  void delete_all();

  // Empty, not backed by any file, default clock (tests and a new run).
  void reset_in_memory();

  bool is_file_backed() const { return !file_.empty(); }
  const std::filesystem::path& file_path() const { return file_; }

  // The clock that dates the names of broken files put aside.
  void set_clock(Clock clock);

 private:
  using Value = std::variant<int32_t, float, std::string>;

  // Loads file_ into values_; false when anything in it had to be put aside or skipped.
  bool load_file();
  // Moves the file aside under a new name; false (logged) when it could not.
  bool move_aside(std::string_view problem);
  bool copy_aside(std::string_view problem);
  std::filesystem::path broken_name() const;

  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path file_;
  // Set when a damaged file could not be put aside: saving would overwrite the only copy.
  bool save_blocked_ = false;
  Clock clock_;
};

// The process-wide store; in memory until the application opens it on a folder.
KeyValueStore& global_store();

}  // namespace engine

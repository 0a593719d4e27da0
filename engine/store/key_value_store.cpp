#include "engine/store/key_value_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json_nesting.h"
#include "engine/io/read_file.h"

namespace engine {
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";
// A sound store is three levels deep and a few kilobytes; these are far beyond that.
constexpr int kMaxStoreNesting = 16;
constexpr std::size_t kMaxStoreBytes = std::size_t(64) << 20;

std::string in_quotes(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  out += s;
  out += '"';
  return out;
}

std::string errno_text(int err) { return std::strerror(err); }

std::string utc_stamp(std::chrono::system_clock::time_point when) {
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &parts);
  return buf;
}

constexpr const char* kTempInfix = ".tmp-";

// Writes and flushes the bytes to the disk before returning, so a rename that follows never
// exposes a file whose contents are still only in the page cache. The file is new (O_EXCL, so
// never a link planted under that name nor another saver's file); its name is returned in path.
bool write_temp_synced(const fs::path& store_file, std::string_view text, fs::path& path, std::string& error) {
  static unsigned counter = 0;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    path = store_file;
    path += kTempInfix + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = "cannot create " + path.string() + " (" + errno_text(errno) + ")";
    path.clear();
    return false;
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write " + path.string() + " (" + errno_text(n < 0 ? errno : EIO) + ")";
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    error = "cannot flush " + path.string() + " (" + errno_text(errno) + ")";
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    error = "cannot close " + path.string() + " (" + errno_text(errno) + ")";
    return false;
  }
  return true;
}

// Holds an advisory lock (flock) on the store's folder for as long as it lives, so that two
// processes saving into one folder (two windows, a game and `treadfire --set`) take turns and
// the last save wins. The kernel drops the lock when a process dies, however it dies.
class SaveLock {
 public:
  explicit SaveLock(const fs::path& folder) {
    std::string name = folder.empty() ? "." : folder.string();
    fd_ = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
      error_ = "cannot open the folder " + name + " (" + errno_text(errno) + ")";
      return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      error_ = "cannot lock the folder " + name + " (" + errno_text(errno) + ")";
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~SaveLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  bool held() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

// Temporary files left by savers that died mid-save (and the single fixed name older builds
// used). Only called with the lock held: every live saver holds it while its file exists.
// unlink removes a link itself, never what it points to.
void remove_stale_temps(const fs::path& store_file) {
  std::error_code ec;
  std::string prefix = store_file.filename().string() + ".tmp";
  for (fs::directory_iterator it(store_file.parent_path().empty() ? "." : store_file.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().rfind(prefix, 0) == 0) ::unlink(it->path().c_str());
  }
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the data is safe
// either way, so a failure here is not reported.
void sync_directory(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// "number 3.5", "the text \"abc\"", "array [1,2]": enough to find the value in the file.
std::string describe(const json& v) {
  constexpr size_t kMaxShown = 60;
  std::string shown = v.dump(-1, ' ', false, json::error_handler_t::replace);
  if (shown.size() > kMaxShown) shown = shown.substr(0, kMaxShown) + "...";
  if (v.is_string()) return "the text " + shown;
  return std::string(v.type_name()) + " " + shown;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest names the place.
// The bytes it quotes from a garbage file are masked so the log line stays readable text.
std::string parse_error_text(const json::exception& e) {
  std::string_view what = e.what();
  size_t cut = what.find("] ");
  if (cut != std::string_view::npos) what.remove_prefix(cut + 2);
  std::string out(what);
  for (char& c : out) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) c = '?';
  }
  return out;
}

const char* type_label(size_t variant_index) {
  static constexpr const char* kLabels[] = {"an int", "a float", "a text"};
  return kLabels[variant_index];
}

// A read with the wrong type is a fault of the caller or of an old file; said once per key so a
// value read every frame does not flood the log.
void report_mismatch(std::string_view key, size_t held, KeyValueStore::ValueType wanted) {
  size_t wanted_index = static_cast<size_t>(wanted);
  log_once("store:type:" + std::string(key) + ":" + std::to_string(wanted_index),
           "store: " + in_quotes(key) + " holds " + type_label(held) + ", read as " +
               type_label(wanted_index) + "; using the default");
}

}  // namespace

KeyValueStore::KeyValueStore() { reset_in_memory(); }

void KeyValueStore::reset_in_memory() {
  values_.clear();
  file_.clear();
  save_blocked_ = false;
  clock_ = [] { return std::chrono::system_clock::now(); };
}

void KeyValueStore::set_clock(Clock clock) {
  if (clock) clock_ = std::move(clock);
}

bool KeyValueStore::open(const fs::path& directory) {
  values_.clear();
  save_blocked_ = false;
  file_ = directory / kFileName;
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (ec) {
    log("store: cannot create the folder " + directory.string() + " (" + ec.message() +
        "); the store starts empty and saving will fail");
    return false;
  }
  fs::file_status status = fs::symlink_status(file_, ec);
  if (status.type() == fs::file_type::not_found) return true;  // fresh install
  if (ec) {
    log("store: cannot look at " + file_.string() + " (" + ec.message() +
        "); the store starts empty");
    return false;
  }
  return load_file();
}

bool KeyValueStore::load_file() {
  std::string text;
  std::string problem;
  if (!read_regular_file(file_.string(), text, problem, kMaxStoreBytes)) {
    move_aside("the file cannot be read (" + problem + ")");
    return false;
  }
  json root;
  if (text.empty()) {
    move_aside("the file is empty");
    return false;
  }
  // The nesting is bounded first: describing a bad value recurses.
  if (auto deep = find_excess_nesting(text, kMaxStoreNesting)) {
    move_aside("not a store: at " + place_of(text, *deep) + ", arrays and objects nest deeper than " +
               std::to_string(kMaxStoreNesting) + " levels");
    return false;
  }
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    move_aside("not valid JSON, " + parse_error_text(e));
    return false;
  } catch (const json::exception& e) {
    // Numbers beyond the range of a double ("1e999") land here.
    move_aside("not valid JSON, " + parse_error_text(e));
    return false;
  }
  if (!root.is_object()) {
    move_aside("the top level is not a JSON object");
    return false;
  }
  if (auto v = root.find("version"); v != root.end()) {
    if (!v->is_number_integer() || v->get<int64_t>() != kFormatVersion) {
      move_aside("unsupported \"version\" (" + describe(*v) + ", expected " +
                 std::to_string(kFormatVersion) + ")");
      return false;
    }
  }
  for (const char* section : {kInts, kFloats, kStrings}) {
    if (auto s = root.find(section); s != root.end() && !s->is_object()) {
      move_aside(in_quotes(section) + " is " + describe(*s) + ", expected an object");
      return false;
    }
  }

  // A single bad entry in an otherwise sound file costs only that entry: throwing away the whole
  // store would take the player's progress and money with it. What is skipped is not lost either,
  // because the file is copied aside before anything is written over it.
  std::vector<std::string> skipped;
  for (const auto& [name, member] : root.items()) {
    if (name != "version" && name != kInts && name != kFloats && name != kStrings)
      skipped.push_back("unknown member " + in_quotes(name));
  }
  auto add = [&](const char* section, const std::string& key, Value value) {
    auto [it, inserted] = values_.emplace(key, std::move(value));
    if (!inserted)
      skipped.push_back(std::string(section) + "." + in_quotes(key) + ": the key is stored twice");
  };
  if (auto s = root.find(kInts); s != root.end()) {
    for (const auto& [key, v] : s->items()) {
      bool fits = v.is_number_integer() &&
                  (v.is_number_unsigned()
                       ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                       : v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                             v.get<int64_t>() <= std::numeric_limits<int32_t>::max());
      if (fits)
        add(kInts, key, static_cast<int32_t>(v.get<int64_t>()));
      else
        skipped.push_back(std::string(kInts) + "." + in_quotes(key) + ": " + describe(v) +
                          " is not a 32-bit integer");
    }
  }
  if (auto s = root.find(kFloats); s != root.end()) {
    for (const auto& [key, v] : s->items()) {
      bool fits = v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
      if (fits)
        add(kFloats, key, static_cast<float>(v.get<double>()));
      else
        skipped.push_back(std::string(kFloats) + "." + in_quotes(key) + ": " + describe(v) +
                          " is not a float");
    }
  }
  if (auto s = root.find(kStrings); s != root.end()) {
    for (const auto& [key, v] : s->items()) {
      if (v.is_string())
        add(kStrings, key, v.get<std::string>());
      else
        skipped.push_back(std::string(kStrings) + "." + in_quotes(key) + ": " + describe(v) +
                          " is not a text");
    }
  }
  for (const std::string& s : skipped) log("store: " + file_.string() + ": " + s + "; skipped");
  if (!skipped.empty()) {
    copy_aside(skipped.size() == 1 ? std::string("1 entry was skipped")
                                   : std::to_string(skipped.size()) + " entries were skipped");
    return false;
  }
  return true;
}

fs::path KeyValueStore::broken_name() const {
  fs::path base = file_;
  base += ".broken-" + utc_stamp(clock_());
  auto taken = [](const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
  };
  if (!taken(base)) return base;
  for (int i = 1;; ++i) {
    fs::path candidate = base;
    candidate += "-" + std::to_string(i);
    if (!taken(candidate)) return candidate;
  }
}

bool KeyValueStore::move_aside(std::string_view problem) {
  values_.clear();
  fs::path target = broken_name();
  std::error_code ec;
  fs::rename(file_, target, ec);
  if (ec) {
    save_blocked_ = true;
    log("store: " + file_.string() + ": " + std::string(problem) + "; it could not be moved aside (" +
        ec.message() + "), so it is left as it is and nothing will be saved this run");
    return false;
  }
  log("store: " + file_.string() + ": " + std::string(problem) + "; moved aside to " +
      target.string() + ", starting with an empty store");
  return true;
}

bool KeyValueStore::copy_aside(std::string_view problem) {
  fs::path target = broken_name();
  std::error_code ec;
  fs::copy_file(file_, target, fs::copy_options::none, ec);
  if (ec) {
    save_blocked_ = true;
    log("store: " + file_.string() + ": " + std::string(problem) +
        " and the original could not be copied aside (" + ec.message() +
        "), so nothing will be saved this run");
    return false;
  }
  log("store: " + file_.string() + ": " + std::string(problem) + "; the original is kept as " +
      target.string());
  return true;
}

bool KeyValueStore::save() {
  if (file_.empty()) return true;
  if (save_blocked_) {
    log("store: not saving " + file_.string() + ": the damaged file there could not be put aside");
    return false;
  }
  json root = {{"version", kFormatVersion},
               {kInts, json::object()},
               {kFloats, json::object()},
               {kStrings, json::object()}};
  json& ints = root[kInts];
  json& floats = root[kFloats];
  json& strings = root[kStrings];
  for (const auto& [key, value] : values_) {
    if (auto i = std::get_if<int32_t>(&value))
      ints[key] = *i;
    else if (auto f = std::get_if<float>(&value))
      floats[key] = *f;
    else
      strings[key] = std::get<std::string>(value);
  }
  std::string text;
  try {
    // Invalid UTF-8 in a key or text would make the dump throw; it is replaced instead.
    text = root.dump(2, ' ', false, json::error_handler_t::replace);
  } catch (const std::exception& e) {
    log("store: cannot save " + file_.string() + ": " + e.what());
    return false;
  }
  text += '\n';

  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);  // the folder may have been removed meanwhile
  SaveLock lock(file_.parent_path());
  if (!lock.held()) {
    log("store: cannot save " + file_.string() + ": " + lock.error());
    return false;
  }
  remove_stale_temps(file_);
  fs::path temp;
  std::string error;
  if (!write_temp_synced(file_, text, temp, error)) {
    log("store: cannot save " + file_.string() + ": " + error);
    if (!temp.empty()) ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), file_.c_str()) != 0) {
    log("store: cannot save " + file_.string() + ": renaming " + temp.string() + " failed (" +
        errno_text(errno) + ")");
    ::unlink(temp.c_str());
    return false;
  }
  sync_directory(file_.parent_path());
  return true;
}

bool KeyValueStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<KeyValueStore::ValueType> KeyValueStore::value_type(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return static_cast<ValueType>(it->second.index());  // Value's alternatives follow ValueType
}

int32_t KeyValueStore::get_int(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto v = std::get_if<int32_t>(&it->second)) return *v;
  report_mismatch(key, it->second.index(), ValueType::Int);
  return fallback;
}

float KeyValueStore::get_float(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto v = std::get_if<float>(&it->second)) return *v;
  report_mismatch(key, it->second.index(), ValueType::Float);
  return fallback;
}

std::string KeyValueStore::get_string(std::string_view key, std::string fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto v = std::get_if<std::string>(&it->second)) return *v;
  report_mismatch(key, it->second.index(), ValueType::String);
  return fallback;
}

void KeyValueStore::set_int(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it != values_.end())
    it->second = value;
  else
    values_.emplace(std::string(key), value);
}

void KeyValueStore::set_float(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    log("store: refused a non-finite float for " + in_quotes(key) + "; the key keeps its value");
    return;
  }
  auto it = values_.find(key);
  if (it != values_.end())
    it->second = value;
  else
    values_.emplace(std::string(key), value);
}

void KeyValueStore::set_string(std::string_view key, std::string value) {
  auto it = values_.find(key);
  if (it != values_.end())
    it->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
}

void KeyValueStore::delete_key(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void KeyValueStore::delete_all() { values_.clear(); }

KeyValueStore& global_store() {
  static KeyValueStore store;
  return store;
}

}  // namespace engine

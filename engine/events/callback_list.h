#pragma once
// A list of callbacks called from a snapshot: one removed during a call is still called in
// that call, one added is not. Calls may nest. Ids remove what was added.
//
// Calling allocates nothing: entries carry the step at which they were removed, a call runs
// over the entries that were there when it began and skips those removed before it began, and
// removed entries are only erased once no call is running.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using CallbackId = uint64_t;

template <class... Args>
class CallbackList {
 public:
  using Function = std::function<void(Args...)>;

  CallbackList() = default;
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;

  CallbackId add(Function f) {
    if (!f) return 0;
    entries_.push_back(std::make_unique<Entry>(Entry{++last_id_, 0, std::move(f)}));
    ++live_;
    return last_id_;
  }
  // Unknown ids do nothing.
  void remove(CallbackId id) {
    for (auto& e : entries_)
      if (e->id == id && !e->removed_at) {
        retire(*e);
        break;
      }
    compact();
  }
  void clear() {
    for (auto& e : entries_)
      if (!e->removed_at) retire(*e);
    compact();
  }
  bool empty() const { return live_ == 0; }
  std::size_t size() const { return live_; }

  void invoke(Args... args) const {
    if (live_ == 0) return;
    const std::size_t count = entries_.size();
    const uint64_t began = step_;
    ++depth_;
    struct Leave {
      const CallbackList* list;
      ~Leave() {
        --list->depth_;
        list->compact();
      }
    } leave{this};
    for (std::size_t i = 0; i < count; ++i) {
      Entry* e = entries_[i].get();  // stays put while the vector grows or calls nest
      if (e->removed_at && e->removed_at <= began) continue;
      e->function(args...);
    }
  }

 private:
  struct Entry {
    CallbackId id;
    uint64_t removed_at;  // 0 while listed
    Function function;
  };

  void retire(Entry& e) {
    e.removed_at = ++step_;
    --live_;
  }
  void compact() const {
    if (depth_ > 0 || live_ == entries_.size()) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed_at != 0; });
  }

  mutable std::vector<std::unique_ptr<Entry>> entries_;  // calls erase what was removed
  CallbackId last_id_ = 0;
  uint64_t step_ = 0;
  std::size_t live_ = 0;
  mutable int depth_ = 0;  // calls running
};

}  // namespace engine

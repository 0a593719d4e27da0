#pragma once
// A list of callbacks called from a snapshot: one removed during a call is still called in
// that call, one added is not. Calls may nest. Ids remove what was added.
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

  CallbackId add(Function f) {
    if (!f) return 0;
    entries_.push_back({++last_id_, std::make_shared<Function>(std::move(f))});
    return last_id_;
  }
  // Unknown ids do nothing.
  void remove(CallbackId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->id == id) {
        entries_.erase(it);
        return;
      }
  }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  void invoke(Args... args) const {
    if (entries_.empty()) return;
    std::vector<std::shared_ptr<Function>> snapshot;
    snapshot.reserve(entries_.size());
    for (auto& e : entries_) snapshot.push_back(e.function);
    for (auto& f : snapshot) (*f)(args...);
  }

 private:
  struct Entry {
    CallbackId id;
    std::shared_ptr<Function> function;
  };
  std::vector<Entry> entries_;
  CallbackId last_id_ = 0;
};

}  // namespace engine

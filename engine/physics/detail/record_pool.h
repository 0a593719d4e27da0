#pragma once
// Records of one kind kept side by side in chunks, in the order they were made, so that the
// per-step loops over them read memory in sequence. Addresses are stable; freed slots are
// reused.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine::physics_detail {

template <class T, std::size_t kChunk = 128>
class RecordPool {
 public:
  T* make() {
    T* slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      if (chunks_.empty() || used_ == kChunk) {
        chunks_.push_back(std::make_unique<T[]>(kChunk));
        used_ = 0;
      }
      slot = &chunks_.back()[used_++];
    }
    *slot = T{};
    return slot;
  }
  void release(T* slot) { free_.push_back(slot); }

 private:
  std::vector<std::unique_ptr<T[]>> chunks_;
  std::vector<T*> free_;
  std::size_t used_ = 0;
};

}  // namespace engine::physics_detail

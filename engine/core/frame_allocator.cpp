#include "engine/core/frame_allocator.h"

#include <new>

namespace engine::frame_allocator {
namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // up to 2 KiB pooled; larger frames go to the heap
constexpr std::size_t kSlab = 16;
struct FreeNode {
  FreeNode* next;
};
FreeNode* free_lists[kClasses] = {};
std::size_t carved[kClasses] = {};  // frames made in each class
std::size_t requests = 0;

std::size_t size_class(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
}  // namespace

void* allocate(std::size_t size) {
  std::size_t c = size_class(size);
  if (c < kClasses && free_lists[c]) {
    FreeNode* node = free_lists[c];
    free_lists[c] = node->next;
    return node;
  }
  ++requests;
  if (c >= kClasses) return ::operator new(size);
  // Slabs that double with the frames made so far: routines that overlap a little more than
  // before find room, and a battle seldom asks the heap again once it has settled.
  std::size_t bytes = (c + 1) * kGranule;
  std::size_t count = carved[c] > kSlab ? carved[c] : kSlab;
  carved[c] += count;
  auto* slab = static_cast<char*>(::operator new(bytes * count));
  for (std::size_t i = count - 1; i >= 1; --i) {
    auto* node = reinterpret_cast<FreeNode*>(slab + i * bytes);
    node->next = free_lists[c];
    free_lists[c] = node;
  }
  return slab;
}

void deallocate(void* p, std::size_t size) noexcept {
  if (!p) return;
  std::size_t c = size_class(size);
  if (c < kClasses) {
    auto* node = static_cast<FreeNode*>(p);
    node->next = free_lists[c];
    free_lists[c] = node;
    return;
  }
  ::operator delete(p);
}

std::size_t heap_requests() { return requests; }

}  // namespace engine::frame_allocator

#pragma once
// Size-class free lists for coroutine frames, so that restarting a routine in battle reuses
// memory instead of asking the heap. Main thread only, like all game code.
#include <cstddef>

namespace engine::frame_allocator {

void* allocate(std::size_t size);
void deallocate(void* p, std::size_t size) noexcept;
// Heap requests made so far (for benchmarks and tests).
std::size_t heap_requests();

}  // namespace engine::frame_allocator

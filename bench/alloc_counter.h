#pragma once
// Counts heap allocations made through the global operator new (replaced in alloc_counter.cpp),
// so benchmarks can show that a hot path allocates nothing.
#include <cstdint>

namespace bench {
uint64_t allocation_count();
}

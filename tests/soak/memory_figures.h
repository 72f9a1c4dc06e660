// What the process holds in memory: the bytes its live allocations take
// (under AddressSanitizer its allocator's own count, which leaves out the
// quarantine of freed blocks; otherwise the C library's) and its resident
// size.
#pragma once

#include <cstdint>

namespace soak {

struct MemoryFigures {
  std::int64_t live_bytes = 0;
  std::int64_t resident_bytes = 0;
};

MemoryFigures memory_now();

}  // namespace soak

/*
 * Takes a snapshot of the process's memory on Linux, with live heap bytes from the allocator and
 * resident bytes from /proc.
 */
#include "tests/soak/memory_figures.h"

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer allocator's own count (g++ ships the library, not its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {

MemoryFigures memory_now() {
  MemoryFigures figures;
#if defined(__SANITIZE_ADDRESS__)
  figures.live_bytes = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  // Blocks that malloc maps directly are counted in hblkhd and not in uordblks, hence the sum.
  const struct mallinfo2 info = mallinfo2();
  figures.live_bytes = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    long size = 0, resident = 0;
    // statm counts in pages. If it can't be opened or parsed, resident_bytes stays 0.
    if (std::fscanf(statm, "%ld %ld", &size, &resident) == 2)
      figures.resident_bytes = static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE);
    std::fclose(statm);
  }
  return figures;
}

}  // namespace soak

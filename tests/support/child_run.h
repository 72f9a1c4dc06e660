// Runs a piece of a test in a child process of its own, so its memory is its
// own to measure or to limit: the peak growth of its resident memory, and an
// address-space limit above what it takes at its start when asked.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace test_support {

struct ChildRun {
  bool exited = false;  // normally, rather than by a signal
  int status = -1;
  std::string output;        // what the work returned
  long peak_growth_mb = -1;  // of the resident memory while it ran
};

ChildRun in_child(const std::function<std::string()>& work,
                  std::optional<long> headroom_bytes = std::nullopt);

// Whether this test program runs under AddressSanitizer, which reserves more
// address space than any limit the tests would set.
constexpr bool under_address_sanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#else
  return false;
#endif
}

}  // namespace test_support

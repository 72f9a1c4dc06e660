// One fingerprint per step of everything a step leaves behind: the room and
// every instance's built-in fields and game locals (the headless state
// hash), the locals of an extra object set by name, and whatever else the
// caller watches (the events its probes logged, the calls its renderer
// received). Two runs that agree step by step agree bit for bit.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/objects.h"
#include "tests/support/recording_renderer.h"

namespace step_record {

// 64-bit FNV-1a.
class Hash {
 public:
  void add_byte(unsigned char byte) {
    value_ ^= byte;
    value_ *= 0x100000001b3ULL;
  }
  void add(std::uint64_t bits) {
    for (int k = 0; k < 8; ++k) add_byte(static_cast<unsigned char>(bits >> (8 * k)));
  }
  void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
  void add(std::string_view text) {
    add(static_cast<std::uint64_t>(text.size()));
    for (const char c : text) add_byte(static_cast<unsigned char>(c));
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// Every call a recording renderer received (kind, texture, corners, source
// rectangle, colour, alpha).
void add_render_calls(Hash& hash, const test_support::RecordingRenderer& renderer);

// The locals of an extra object set: names, and the set's lookup.
struct ExtraLocals {
  std::vector<std::string> names;
  engine::ExtraVariables lookup = nullptr;
};

// Runs `steps` steps and returns the fingerprint after each; `extra` adds
// what the caller watches.
std::vector<std::uint64_t> record_steps(int steps, const ExtraLocals& locals = {},
                                        const std::function<void(Hash&)>& extra = nullptr);

// The first step at which two runs differ, or -1 when they agree (a run
// that is longer than the other differs where the other ends).
int first_difference(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b);

}  // namespace step_record

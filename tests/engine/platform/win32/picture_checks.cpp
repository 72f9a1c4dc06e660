/*
 * Compares window pictures pixel by pixel and waits for a window to stop changing. Both
 * comparisons allow 8 per channel and return a share from 0 to 1, and the wait uses the first of
 * them on successive grabs.
 */
#include "tests/engine/platform/win32/picture_checks.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

namespace wine_test {

double difference(const Picture& a, const Picture& b) {
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1;
  size_t differ = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const auto& p = a.pixels[i];
    const auto& q = b.pixels[i];
    if (std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8) ++differ;
  }
  return static_cast<double>(differ) / static_cast<double>(a.pixels.size());
}

double band_sameness(const Picture& a, const Picture& b) {
  // The opposite of what difference returns here, so that pictures that cannot be compared count
  // as unlike in both.
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 0;
  constexpr int band = 8;
  size_t same = 0, all = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (x >= band && x < a.width - band && y >= band && y < a.height - band) continue;
      const auto& p = a.at(x, y);
      const auto& q = b.at(x, y);
      ++all;
      same += std::abs(p.r - q.r) <= 8 && std::abs(p.g - q.g) <= 8 && std::abs(p.b - q.b) <= 8;
    }
  return static_cast<double>(same) / static_cast<double>(all);
}

Picture settled_picture(XDisplay& x, const WindowPlace& w) {
  Picture last = x.grab(w);
  int same = 0;
  // Four quiet comparisons in a row are needed, and one change starts the count again. After 100
  // tries, at least 15 seconds, the latest picture is returned even if it still moves.
  for (int tries = 0; tries < 100 && same < 4; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    Picture now = x.grab(w);
    same = difference(now, last) < 0.0005 ? same + 1 : 0;
    last = std::move(now);
  }
  return last;
}

}  // namespace wine_test

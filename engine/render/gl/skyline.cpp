/*
 * Packs rectangles by keeping segments_ as a left-to-right list that covers the whole page width
 * without gaps. place() tries the left edge of each segment through top_from(), takes the lowest
 * top, then rewrites the list under the new rectangle.
 */
#include "engine/render/gl/skyline.h"

#include <algorithm>

namespace engine {

int Skyline::top_from(std::size_t first, int width) const {
  if (segments_[first].x + width > size_) return -1;
  int top = 0;
  // The check above ensures the segments from here on hold enough columns, so i stays inside the
  // list.
  for (std::size_t i = first; width > 0; ++i) {
    top = std::max(top, segments_[i].y);
    width -= segments_[i].width;
  }
  return top;
}

bool Skyline::place(int width, int height, int& x, int& y) {
  if (width <= 0 || height <= 0 || width > size_ || height > size_) return false;
  std::size_t best = segments_.size();
  int best_top = size_;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const int top = top_from(i, width);
    // The strict comparison lets the leftmost of equal tops win.
    if (top >= 0 && top + height <= size_ && top < best_top) {
      best = i;
      best_top = top;
    }
  }
  if (best == segments_.size()) return false;
  x = segments_[best].x;
  y = best_top;

  // The new segment replaces the columns it covers; a segment it covers in
  // part keeps the rest.
  const int right = x + width;
  std::size_t end = best;
  while (end < segments_.size() && segments_[end].x + segments_[end].width <= right) ++end;
  if (end < segments_.size() && segments_[end].x < right) {
    // On an empty page of 10, a 4 x 3 rectangle trims {0, 0, 10} to {4, 0, 6}, then {0, 3, 4} goes
    // in before it.
    segments_[end].width -= right - segments_[end].x;
    segments_[end].x = right;
  }
  segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(best),
                  segments_.begin() + static_cast<std::ptrdiff_t>(end));
  segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(best), {x, y + height, width});
  // Neighbours at one height are one segment.
  for (std::size_t i = 0; i + 1 < segments_.size();) {
    if (segments_[i].y == segments_[i + 1].y) {
      segments_[i].width += segments_[i + 1].width;
      segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(i + 1));
    } else {
      ++i;
    }
  }
  return true;
}

}  // namespace engine

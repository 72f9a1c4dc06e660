// Places rectangles on a square page as they come, each as low as it fits
// (then as far left), keeping only the outline of what is placed: the
// bottom-left rule on a skyline. Pure arithmetic; the page's owner does the
// uploads.
#pragma once

#include <vector>

namespace engine {

class Skyline {
 public:
  explicit Skyline(int size) : size_(size), segments_{{0, 0, size}} {}

  // The top-left corner for a width x height rectangle; false when it does
  // not fit on the page any more.
  bool place(int width, int height, int& x, int& y);

  int size() const { return size_; }

 private:
  // A stretch of the outline: columns x .. x + width - 1 are taken down to y.
  struct Segment {
    int x, y, width;
  };
  // The lowest top at which width columns from segment `first` on are free,
  // or -1 when they run past the page.
  int top_from(std::size_t first, int width) const;

  int size_;
  std::vector<Segment> segments_;
};

}  // namespace engine

/*
 * Answers the platform calls from plain fields: window calls record sizes, caption and counts for
 * the caller to read, and poll_event hands out the queued events, oldest first.
 */
#include "engine/headless/headless_platform.h"

#include "engine/render/null_renderer.h"

namespace engine {

// A null argument is replaced here, so renderer() can dereference renderer_ without a test.
HeadlessPlatform::HeadlessPlatform(std::unique_ptr<Renderer> renderer)
    : renderer_(renderer ? std::move(renderer) : std::make_unique<NullRenderer>()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::open_window(int width, int height) {
  // Sets the size without touching resize_count, which counts resize_window calls alone.
  window_width = width;
  window_height = height;
  return true;
}

void HeadlessPlatform::resize_window(int width, int height) {
  window_width = width;
  window_height = height;
  ++resize_count;
}

void HeadlessPlatform::set_caption(const std::string& text) {
  caption = text;
  ++caption_changes;
}

bool HeadlessPlatform::poll_event(WindowEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void HeadlessPlatform::pointer_position(int& x, int& y) {
  x = pointer_x;
  y = pointer_y;
}

}  // namespace engine

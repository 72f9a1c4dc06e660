// Small synthetic sprites, backgrounds and fonts for the drawing tests, and a
// fixture that runs each test on a fresh recording renderer and store.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/resources/resource_store.h"
#include "tests/support/recording_renderer.h"

namespace draw_test {

// A picture filled with one colour; the red byte tells pictures apart.
engine::Picture solid_picture(int width, int height, std::uint8_t red);

// Puts a sprite of the given size, origin and frame count under the id; frame
// k is filled with red value 10 * k + 1.
engine::Sprite& add_sprite(int id, int width, int height, int xorigin, int yorigin, int frames);

// A font whose glyphs are all `advance` wide boxes; the space and bytes from
// 'a' to 'z' have the same advance, the space has no pixels. Line height 10,
// ascent 8, each visible glyph 5 x 7 at offset (1, 1).
engine::Font& add_font(int font_id, int advance = 6, int line_height = 10);

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  test_support::RecordingRenderer* renderer = nullptr;
};

}  // namespace draw_test

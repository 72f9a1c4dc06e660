// Headless drawing of the appearance scripts against the recording renderer:
// a fresh runtime, fixture sprites with pictures, and the sprite each
// recorded quad came from.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/renderer.h"
#include "tests/support/recording_renderer.h"

namespace appearance_test {

// A sprite drawn: which one, which frame, where and how.
struct Drawn {
  int sprite = -1;  // -1: not a sprite's picture (a glyph)
  int frame = -1;
  engine::TexturedQuad quad;
  engine::Colour colour = 0;
  double alpha = 1;
  double left() const { return quad.corner[0].x; }
  double top() const { return quad.corner[0].y; }
  double width() const { return quad.corner[2].x - quad.corner[0].x; }
  double height() const { return quad.corner[2].y - quad.corner[0].y; }
};

class AppearanceTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A sprite of white frames under id, with a size and origin.
  static void add_sprite(int id, int width, int height, int xorigin, int yorigin, int frames = 1);
  // Every sprite quad recorded since the last clear, in order.
  std::vector<Drawn> drawn() const;
  // Sprite ids exist by name (no pictures) and the global character tables
  // are built, as obj_character_maker's game start builds them.
  static void build_character_tables();

  test_support::RecordingRenderer* renderer = nullptr;
};

}  // namespace appearance_test

// The game started headless for the tests of the menus and the level
// furniture: the game's rooms and fonts, every named sprite (without
// pictures), fixture masks of the game's sizes for the wizard and the
// markers, the probe units, the recording renderer; keys pressed in a given
// step; what the recorded frame wrote in a font.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "tests/support/recording_renderer.h"

namespace levels_test {

// Steps count from 1 (the first step the game runs); press(n, key) makes the
// key go down just before step n and come up before step n + 1.
void press(int step, int code);
void hold(int from_step, int to_step, int code);
// Runs steps until `step` has run.
void run_until(int step);
int steps_done();

// Glyphs of one font drawn in the recorded calls, as the text they spell
// (spaces draw no glyph and are left out), in drawing order.
struct DrawnGlyph {
  char character;
  double left, top;
  engine::Colour colour;
};
std::vector<DrawnGlyph> glyphs_drawn(const test_support::RecordingRenderer& renderer, int font);
std::string text_drawn(const test_support::RecordingRenderer& renderer, int font);

class LevelTest : public testing::Test {
 protected:
  // The game started: rm_init entered, nothing run yet.
  void SetUp() override;
  void TearDown() override;

  // A fixture level of the given size with view 0 over its top-left 500 x
  // 500, entered at once (room id 1, which no game room uses).
  struct Placed {
    int id, object, x, y;
  };
  void enter_level(int width, int height, const std::vector<Placed>& placed);

  test_support::RecordingRenderer* renderer = nullptr;
};

}  // namespace levels_test

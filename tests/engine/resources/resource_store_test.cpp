#include "engine/resources/resource_store.h"

#include "engine/draw/draw.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceStore, MissingIdsFindNothing) {
  for (int id : {-1, 0, 191, 192, 100000}) EXPECT_EQ(engine::find_sprite(id), nullptr) << id;
  for (int id : {-1, 0, 27, 28}) EXPECT_EQ(engine::find_background(id), nullptr) << id;
  for (int id : {-2, -1, 2, 3}) EXPECT_EQ(engine::find_font(id), nullptr) << id;
}

// Font ids start at the engine's default, -1, in slot 0: text set in each id
// is measured with that slot's glyphs.
TEST(ResourceStore, EachFontIdMeasuresWithItsOwnSlot) {
  auto& fonts = engine::resources().fonts;
  for (int slot = 0; slot < engine::font_slot_count; ++slot) {
    fonts[slot].exists = true;
    fonts[slot].glyphs['A' - engine::font_first_char].advance = 10 + slot;
  }
  for (int id = -1; id <= 2; ++id) {
    engine::draw_set_font(id);
    EXPECT_EQ(engine::string_width("A"), 11 + id) << id;
  }
  engine::draw_set_font(-1);
  for (auto& font : fonts) font = engine::Font{};
}

}  // namespace

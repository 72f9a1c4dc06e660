/*
 * Pins the contents of the font table and the table of scripts callable by number, including what
 * a call gets when its entry has no function or its number is out of range.
 */
#include "appearance/tables/character_scripts.h"
#include "runtime/names/names.h"
#include "runtime/rooms/font_table.h"
#include "runtime/rooms/script_table.h"

#include <gtest/gtest.h>

namespace {

TEST(FontTable, FourFontsInIdOrderCoveringSpaceOnwards) {
  const auto& fonts = engine::rawfontdata();
  // Ids start at -1, so the font with id n sits at index n + 1.
  int expected_id = -1;
  for (const auto& f : fonts) {
    EXPECT_EQ(f.id, expected_id++);
    EXPECT_EQ(engine::font_get_name(f.id), f.name);
    EXPECT_EQ(f.first_char, 32);
    // 96 characters from 32 on end at 127.
    EXPECT_EQ(f.char_count, 96);
    EXPECT_EQ(f.italic, 0);
  }
  EXPECT_EQ(fonts[0].family, "Dialog.plain");
  EXPECT_EQ(fonts[1].size, 16);
  EXPECT_EQ(fonts[1].bold, 1);
  EXPECT_EQ(fonts[engine::font_standard + 1].size, 10);
  EXPECT_EQ(fonts[engine::font_small + 1].size, 8);
}

TEST(ScriptTable, ThreeGlobalFormsThenNothing) {
  engine::register_character_scripts();
  const auto& scripts = engine::callable_scripts();
  ASSERT_EQ(scripts.size(), 28u);
  for (std::size_t k = 0; k < scripts.size(); ++k) {
    EXPECT_EQ(scripts[k].argument_count, k < 3 ? 16 : -1) << k;
    EXPECT_EQ(scripts[k].function != nullptr, k < 3) << k;
  }
  // 27 is the last of the 28 entries and has a null function; -1 is before the table. Both calls
  // answer 0.
  EXPECT_EQ(engine::script_execute(27, {}).real(), 0);
  EXPECT_EQ(engine::script_execute(-1, {}).real(), 0);
}

}  // namespace

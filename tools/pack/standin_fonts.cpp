/*
 * Rasterises a fixed table of font files with FreeType into one glyph atlas per font. One library
 * handle serves the whole run and is released on success and on failure alike. Each font takes two
 * passes: the first renders the glyphs and assigns their places, the second copies them once the
 * atlas height is known. Coverage ends up in the alpha channel of an otherwise white picture.
 */
#include "tools/pack/standin_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tamberlow_pack {

namespace {

struct FontSource {
  const char* name;
  const char* file;
  int points;
};

// "Dialog.plain" is DejaVu Sans; "Arial" is Liberation Sans.
constexpr FontSource sources[] = {
    {"EngineDefault", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12},
    {"font_big", "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", 16},
    {"font_standard", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 10},
    {"font_small", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 8},
};

engine::Font bake(FT_Library library, const FontSource& source) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, source.file, 0, &face) != 0)
    throw std::runtime_error(std::string("cannot load the font file ") + source.file);
  // Sizes are in 1/64 point, and a width of 0 means the same as the height. At 96 dpi, 12 points
  // come to 16 pixels.
  FT_Set_Char_Size(face, 0, source.points * 64, 96, 96);

  engine::Font font;
  font.name = source.name;
  // FreeType gives these metrics in 1/64 pixel; the shift keeps whole pixels.
  font.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  font.line_height = static_cast<int>(face->size->metrics.height >> 6);

  // Glyphs on shelves of a 256-pixel-wide atlas, one pixel apart.
  const int atlas_width = 256;
  // A copy is needed because the face has one glyph slot, which the next FT_Load_Char overwrites.
  struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
  };
  std::vector<Bitmap> bitmaps(engine::font_char_count);
  // x and y are the next free corner; shelf is the tallest glyph on the current shelf so far.
  int x = 1, y = 1, shelf = 0;
  for (int i = 0; i < engine::font_char_count; ++i) {
    // A character that fails to load keeps an empty bitmap, so the second pass copies nothing for
    // it.
    if (FT_Load_Char(face, static_cast<FT_ULong>(engine::font_first_char + i), FT_LOAD_RENDER) != 0)
      continue;
    FT_GlyphSlot g = face->glyph;
    Bitmap& b = bitmaps[i];
    b.width = static_cast<int>(g->bitmap.width);
    b.height = static_cast<int>(g->bitmap.rows);
    // Rows are pitch bytes apart, which can be more than the width.
    for (int row = 0; row < b.height; ++row)
      for (int col = 0; col < b.width; ++col)
        b.coverage.push_back(g->bitmap.buffer[row * g->bitmap.pitch + col]);
    // At x = 250 a glyph 8 wide would need 259 columns, so it starts a new shelf below the tallest
    // glyph of this one.
    if (x + b.width + 1 > atlas_width) {
      x = 1;
      y += shelf + 1;
      shelf = 0;
    }
    engine::Glyph& glyph = font.glyphs[i];
    // bitmap_top counts up from the baseline, while the stored offset counts down from the top of
    // the line: ascent 15 and top 12 give 3.
    glyph = {x, y, b.width, b.height, g->bitmap_left, font.ascent - g->bitmap_top,
             static_cast<int>(g->advance.x >> 6)};
    x += b.width + 1;
    shelf = std::max(shelf, b.height);
  }
  // The height is rounded up to a power of two: y = 40 with a shelf of 13 needs 54 rows and gets
  // 64.
  int atlas_height = 1;
  while (atlas_height < y + shelf + 1) atlas_height <<= 1;
  font.atlas.width = atlas_width;
  font.atlas.height = atlas_height;
  font.atlas.rgba.assign(static_cast<std::size_t>(atlas_width) * atlas_height * 4, 0);
  // Empty pixels are white too, so blending at a glyph's edge brings in no dark colour.
  for (std::size_t p = 0; p < font.atlas.rgba.size(); p += 4)
    font.atlas.rgba[p] = font.atlas.rgba[p + 1] = font.atlas.rgba[p + 2] = 255;
  for (int i = 0; i < engine::font_char_count; ++i) {
    const Bitmap& b = bitmaps[i];
    const engine::Glyph& glyph = font.glyphs[i];
    for (int row = 0; row < b.height; ++row)
      for (int col = 0; col < b.width; ++col)
        font.atlas.rgba[(static_cast<std::size_t>(glyph.y + row) * atlas_width + glyph.x + col) * 4 + 3] =
            b.coverage[static_cast<std::size_t>(row) * b.width + col];
  }
  font.exists = true;
  FT_Done_Face(face);
  return font;
}

}  // namespace

std::vector<engine::Font> bake_standin_fonts() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
  std::vector<engine::Font> fonts;
  try {
    for (const FontSource& s : sources) fonts.push_back(bake(library, s));
  } catch (...) {
    // This also frees a face that bake left open when it threw.
    FT_Done_FreeType(library);
    throw;
  }
  FT_Done_FreeType(library);
  return fonts;
}

}  // namespace tamberlow_pack

/*
 * Bakes one font file at a given size into a glyph table and a single atlas picture. bake_font
 * first rasterises the characters and keeps their coverage, then places them on shelves. Only then
 * is the atlas's height known, so the coverage is copied in last. Failures throw BakeError, and
 * the handles close FreeType on the way out.
 */
#include "tools/fonts/font_baker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace fonts {

namespace {

constexpr int dpi = 96;
constexpr int atlas_width = 256;
constexpr int gap = 1;  // empty pixels around each glyph, so no neighbour bleeds in

struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FaceHandle = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// 26.6 fixed point to whole pixels.
int pixels_up(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }
int pixels_round(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

struct Coverage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
};

int next_power_of_two(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

}  // namespace

engine::Font bake_font(const std::string& name, const std::string& ttf_path, double points) {
  FT_Library raw_library = nullptr;
  if (FT_Init_FreeType(&raw_library) != 0) throw BakeError("fonts: FreeType cannot start");
  LibraryHandle library(raw_library);

  FT_Face raw_face = nullptr;
  if (FT_New_Face(library.get(), ttf_path.c_str(), 0, &raw_face) != 0)
    throw BakeError("fonts: cannot read the font file " + ttf_path);
  // Declared after the library, so it closes first; FT_Done_FreeType would otherwise already have
  // freed the face.
  FaceHandle face(raw_face);
  // FreeType takes the size in 1/64 point, and a width of 0 means the same as the height: 12
  // points is 768, or 16 pixels at 96 dpi.
  if (FT_Set_Char_Size(face.get(), 0, static_cast<FT_F26Dot6>(std::lround(points * 64)), dpi,
                       dpi) != 0)
    throw BakeError("fonts: cannot size " + ttf_path);

  engine::Font font;
  font.exists = true;
  font.name = name;
  const FT_Size_Metrics& metrics = face->size->metrics;
  font.ascent = pixels_up(metrics.ascender);
  font.line_height = pixels_round(metrics.height);

  // Rasterise every glyph first, then shelf-pack them into the atlas.
  std::array<Coverage, engine::font_char_count> coverage;
  for (int i = 0; i < engine::font_char_count; ++i) {
    const FT_ULong code = static_cast<FT_ULong>(engine::font_first_char + i);
    engine::Glyph& glyph = font.glyphs[i];
    // A character the face lacks (DEL) draws nothing rather than a box.
    if (FT_Get_Char_Index(face.get(), code) == 0) continue;
    if (FT_Load_Char(face.get(), code, FT_LOAD_RENDER) != 0)
      throw BakeError("fonts: cannot render character " + std::to_string(code) + " of " + ttf_path);
    const FT_GlyphSlot slot = face->glyph;
    glyph.advance = pixels_round(slot->advance.x);
    glyph.xoffset = slot->bitmap_left;
    // bitmap_top counts up from the baseline; this turns it into rows down from the line's top, so
    // ascent 15 and top 11 give 4.
    glyph.yoffset = font.ascent - slot->bitmap_top;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
      throw BakeError("fonts: unexpected bitmap format in " + ttf_path);
    // The next FT_Load_Char overwrites the slot's bitmap, so the coverage is copied out. Rows in
    // the buffer are pitch bytes apart, which can be more than the width.
    Coverage& c = coverage[i];
    c.width = static_cast<int>(bitmap.width);
    c.height = static_cast<int>(bitmap.rows);
    c.alpha.resize(static_cast<std::size_t>(c.width) * c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        c.alpha[static_cast<std::size_t>(y) * c.width + x] =
            bitmap.buffer[static_cast<std::ptrdiff_t>(y) * bitmap.pitch + x];
  }

  int pen_x = gap, pen_y = gap, shelf = 0;
  for (int i = 0; i < engine::font_char_count; ++i) {
    const Coverage& c = coverage[i];
    // A blank such as the space takes no atlas room but keeps the advance set above.
    if (c.width == 0 || c.height == 0) continue;
    // With pen_x at 246 a 9-pixel glyph just fits, gap included; a 10-pixel one starts a new shelf
    // below the tallest glyph of this one.
    if (pen_x + c.width + gap > atlas_width) {
      pen_x = gap;
      pen_y += shelf + gap;
      shelf = 0;
    }
    font.glyphs[i].x = pen_x;
    font.glyphs[i].y = pen_y;
    font.glyphs[i].width = c.width;
    font.glyphs[i].height = c.height;
    pen_x += c.width + gap;
    shelf = std::max(shelf, c.height);
  }

  engine::Picture& atlas = font.atlas;
  atlas.width = atlas_width;
  atlas.height = next_power_of_two(pen_y + shelf + gap);
  atlas.rgba.assign(static_cast<std::size_t>(atlas.width) * atlas.height * 4, 0);
  // White everywhere, even where alpha is 0, so that filtering at a glyph's edge blends in no dark
  // fringe.
  for (std::size_t p = 0; p < atlas.rgba.size(); p += 4) {
    atlas.rgba[p] = atlas.rgba[p + 1] = atlas.rgba[p + 2] = 255;
  }
  for (int i = 0; i < engine::font_char_count; ++i) {
    const Coverage& c = coverage[i];
    const engine::Glyph& g = font.glyphs[i];
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        atlas.rgba[(static_cast<std::size_t>(g.y + y) * atlas.width + g.x + x) * 4 + 3] =
            c.alpha[static_cast<std::size_t>(y) * c.width + x];
  }
  return font;
}

}  // namespace fonts

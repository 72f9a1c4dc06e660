// The pictures and fonts the game draws with, as read from the resource block
// appended to the executable. Indexed by the game's own resource ids; an id
// whose picture is missing has exists == false and draws nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Picture::texture before the first upload, and after the renderer refused
// the picture: it is not offered again until the textures are forgotten.
constexpr int texture_not_uploaded = -1;
constexpr int texture_refused = -2;

// Where a picture of the resource block can be inflated again from: its
// record's zlib stream (shared by a sprite's frames) and how many bytes of
// the record's earlier pictures come before it.
struct PackedPixels {
  std::shared_ptr<const std::vector<std::uint8_t>> stream;
  std::uint64_t skip = 0;
};

// One picture: width x height RGBA bytes, not premultiplied. A picture of the
// resource block holds its pixels only while a renderer takes them: they are
// inflated from `packed` for the upload and dropped after it.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  int texture = texture_not_uploaded;  // renderer handle once uploaded
  PackedPixels packed;                 // empty for pictures made in memory
};

// Makes `rgba` hold the picture's pixels, inflating them when they were
// dropped; false when the picture has none.
bool unpack_pixels(Picture& picture);
// Drops the pixels of a picture that can inflate them again.
void drop_pixels(Picture& picture);

struct Sprite {
  bool exists = false;
  std::string name;
  int width = 0, height = 0;
  int xorigin = 0, yorigin = 0;
  // Bounding box in picture pixels, inclusive on every side.
  int bbox_left = 0, bbox_top = 0, bbox_right = -1, bbox_bottom = -1;
  std::vector<Picture> frames;  // all frames width x height
};

struct Background {
  bool exists = false;
  std::string name;
  Picture picture;
};

// A glyph's rectangle in the font's atlas and where it sits relative to the
// pen: its top-left corner is at (pen_x + xoffset, line_top + yoffset).
struct Glyph {
  int x = 0, y = 0, width = 0, height = 0;
  int xoffset = 0, yoffset = 0;
  int advance = 0;
};

constexpr int font_first_char = 32;
constexpr int font_char_count = 96;  // 32..127

struct Font {
  bool exists = false;
  std::string name;
  int line_height = 0;  // distance between baselines, pixels
  int ascent = 0;       // baseline below the line top, pixels
  Picture atlas;        // white glyphs, coverage in alpha
  std::array<Glyph, font_char_count> glyphs{};
};

constexpr int sprite_id_limit = 192;     // one above the highest sprite id
constexpr int background_id_limit = 28;  // one above the highest background id
constexpr int font_slot_count = 4;       // the default font (-1) and fonts 0..2

struct ResourceStore {
  std::vector<Sprite> sprites = std::vector<Sprite>(sprite_id_limit);
  std::vector<Background> backgrounds = std::vector<Background>(background_id_limit);
  // Slot 0 is the engine default font (id -1); slot k+1 is font id k.
  std::vector<Font> fonts = std::vector<Font>(font_slot_count);
};

// The store the game draws from.
ResourceStore& resources();

// Looks up by game id; nullptr when the id is out of range or has no data.
const Sprite* find_sprite(int id);
const Background* find_background(int id);
const Font* find_font(int id);  // id -1 is the default font

}  // namespace engine

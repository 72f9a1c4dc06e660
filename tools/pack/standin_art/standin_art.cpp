// Stand-in pictures until the art generator lands: one simple picture per
// sprite and background id, with the manifest the packer reads.
//   tamberlow_standin_art <output folder>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/pack/png_file.h"

namespace {

// Channels are ints from 0 to 255; put narrows them to bytes.
struct Rgb {
  int r, g, b;
};

// Steps round the colour wheel by 0.618 of a turn per number, so neighbouring ids get clearly
// different colours. The whole part of h picks one of six sectors and f is the place within it.
// For n = 1, h is 3.708, so row 3 gives {60, 106, 220}. n must not be negative, because fmod keeps
// the sign and the row index could then fall below 0.
Rgb hue(int n) {
  double h = std::fmod(n * 0.618033988749895, 1.0) * 6;
  double f = h - std::floor(h);
  int i = static_cast<int>(h);
  double v = 220, lo = 60, up = lo + (v - lo) * f, down = v - (v - lo) * f;
  const double table[6][3] = {{v, up, lo}, {down, v, lo}, {lo, v, up},
                              {lo, down, v}, {up, lo, v}, {v, lo, down}};
  return {static_cast<int>(table[i][0]), static_cast<int>(table[i][1]),
          static_cast<int>(table[i][2])};
}

// Overwrites the pixel without blending or a bounds check; x and y must lie inside the picture.
void put(engine::Picture& p, int x, int y, Rgb c, int a) {
  auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  px[0] = static_cast<std::uint8_t>(c.r);
  px[1] = static_cast<std::uint8_t>(c.g);
  px[2] = static_cast<std::uint8_t>(c.b);
  px[3] = static_cast<std::uint8_t>(a);
}

// All bytes zero means fully transparent, so whatever a caller does not paint stays see-through.
engine::Picture blank(int w, int h) {
  engine::Picture p;
  p.width = w;
  p.height = h;
  p.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
  return p;
}

// A disc in the sprite's colour with a dark rim.
engine::Picture sprite_picture(int id, int w, int h) {
  engine::Picture p = blank(w, h);
  Rgb c = hue(id);
  Rgb rim{c.r / 3, c.g / 3, c.b / 3};
  // For 32 x 32 the centre is 16, 16 and r is 15: the colour fills up to 13 and the rim runs from
  // there to 15.
  double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Adding 0.5 measures from the pixel's centre, which keeps the disc symmetric.
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d <= r - 2) put(p, x, y, c, 255);
      else if (d <= r) put(p, x, y, rim, 255);
    }
  return p;
}

// A mask: only its outline, faint.
engine::Picture mask_picture(int w, int h) {
  engine::Picture p = blank(w, h);
  // The corners are painted by both loops, which changes nothing because put replaces the pixel.
  for (int x = 0; x < w; ++x) put(p, x, 0, {255, 0, 255}, 90), put(p, x, h - 1, {255, 0, 255}, 90);
  for (int y = 0; y < h; ++y) put(p, 0, y, {255, 0, 255}, 90), put(p, w - 1, y, {255, 0, 255}, 90);
  return p;
}

// 32-pixel cells in shades of the sheet's colour, each with a darker edge.
engine::Picture background_picture(int id) {
  engine::Picture p = blank(256, 256);
  // The shift by 100 gives a background another colour than the sprite with the same id.
  Rgb c = hue(id + 100);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // Shades run along diagonals, so a cell differs from those beside and below it. Pixel 40, 70
      // is in column 1, row 2: 3 % 3 = 0, shade 0.75. The brightest shade is 0.99, so no channel
      // grows past its base colour.
      int cell = (x / 32 + y / 32) % 3;
      double shade = 0.75 + 0.12 * cell;
      if (x % 32 == 0 || y % 32 == 0) shade = 0.55;
      put(p, x, y,
          {static_cast<int>(c.r * shade), static_cast<int>(c.g * shade),
           static_cast<int>(c.b * shade)},
          255);
    }
  return p;
}

// Size, origin and bounding box, in the order the manifest line gives them. The box edges are
// inclusive: a full box on a 32-pixel side ends at 31.
struct Shape {
  int w, h, xo, yo, l, t, r, b;
};

// A name not listed here, mask or not, gets 32 x 32 with a centred origin and a full box.
Shape shape_of(std::string_view name) {
  if (name == "spr_mask_standard_obstacle") return {32, 32, 0, 0, 0, 0, 31, 31};
  if (name == "spr_mask_big_obstacle") return {64, 64, 0, 0, 0, 0, 63, 63};
  if (name == "spr_mask_standard") return {32, 32, 16, 28, 4, 13, 27, 28};
  return {32, 32, 16, 16, 0, 0, 31, 31};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: tamberlow_standin_art <output folder>\n", stderr);
    return 2;
  }
  std::string dir = argv[1];
  // Written under a temporary name and renamed last, so a new manifest.txt appears only after its
  // pictures are written. A failed open is not reported here; the stream stays failed and the test
  // at the end catches it.
  std::ofstream manifest(dir + "/manifest.txt.partial");
  try {
// Expands once per entry of the included list; the braces keep s and mask local to each. With id 7
// and an unlisted name spr_x it writes spr_x.png and the line "sprite 7 spr_x 1 32 32 16 16 0 0 31
// 31 spr_x.png".
#define TAMBERLOW_SPRITE(id, name)                                                              \
  {                                                                                            \
    Shape s = shape_of(#name);                                                                 \
    bool mask = std::string_view(#name).starts_with("spr_mask");                               \
    tamberlow_pack::write_png(dir + "/" #name ".png",                                          \
                              mask ? mask_picture(s.w, s.h) : sprite_picture(id, s.w, s.h));   \
    manifest << "sprite " << id << " " #name " 1 " << s.w << " " << s.h << " " << s.xo << " "  \
             << s.yo << " " << s.l << " " << s.t << " " << s.r << " " << s.b << " " #name ".png\n"; \
  }
#include "runtime/sprite_index.def"
#undef TAMBERLOW_SPRITE
#define TAMBERLOW_BACKGROUND(id, name)                                                   \
  tamberlow_pack::write_png(dir + "/" #name ".png", background_picture(id));             \
  manifest << "background " << id << " " #name " 256 256 " #name ".png\n";
#include "runtime/background_index.def"
#undef TAMBERLOW_BACKGROUND
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tamberlow_standin_art: %s\n", e.what());
    return 1;
  }
  // Closing flushes the last buffered text, so the stream must be tested after it for a failed
  // flush to count.
  manifest.close();
  if (!manifest || std::rename((dir + "/manifest.txt.partial").c_str(),
                               (dir + "/manifest.txt").c_str()) != 0) {
    std::fputs("tamberlow_standin_art: cannot write the manifest\n", stderr);
    return 1;
  }
  return 0;
}

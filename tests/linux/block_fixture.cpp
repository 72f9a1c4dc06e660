/*
 * Builds small resource contents by formula and packs them into a file image, so that a test can
 * compare what a reader returns with what was written. sample_contents takes its pixels from
 * pattern, and sample_image puts the written block and trailer behind filler bytes.
 */
#include "tests/linux/block_fixture.h"

namespace tamberlow_test {

namespace {

// Byte i is i * 7 + seed * 31 modulo 256; seed 20 starts with 108, 115, 122.
engine::Picture pattern(int width, int height, int seed) {
  engine::Picture p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < p.rgba.size(); ++i)
    p.rgba[i] = static_cast<std::uint8_t>(i * 7 + static_cast<std::size_t>(seed) * 31);
  return p;
}

}  // namespace

engine::block::BlockContents sample_contents(int fonts) {
  engine::block::BlockContents c;
  for (int id : {2, 7}) {
    engine::block::SpriteEntry e;
    e.id = id;
    e.sprite.name = id == 2 ? "spr_two" : "spr_seven";
    e.sprite.width = 5;
    e.sprite.height = 3;
    e.sprite.xorigin = 2;
    e.sprite.yorigin = 1;
    e.sprite.bbox_left = 1;
    e.sprite.bbox_top = 0;
    e.sprite.bbox_right = 3;
    e.sprite.bbox_bottom = 2;
    int frames = id == 7 ? 2 : 1;
    for (int f = 0; f < frames; ++f) e.sprite.frames.push_back(pattern(5, 3, id * 10 + f));
    c.sprites.push_back(e);
  }
  engine::block::BackgroundEntry b;
  b.id = 3;
  b.background.name = "bkg_three";
  b.background.picture = pattern(8, 4, 3);
  c.backgrounds.push_back(b);
  for (int i = 0; i < fonts; ++i) {
    engine::Font f;
    f.name = "font_" + std::to_string(i);
    f.line_height = 12 + i;
    f.ascent = 9 + i;
    f.atlas = pattern(16, 8, 40 + i);
    // Glyph 95 gets x 12 and y 4, so its 3 x 4 cell ends at 15 and 8, inside the 16 x 8 atlas.
    for (int g = 0; g < engine::font_char_count; ++g)
      f.glyphs[g] = {g % 4 * 4, g / 48 * 4, 3, 4, 0, 1 + i, 4};
    c.fonts.push_back(f);
  }
  return c;
}

std::vector<std::uint8_t> sample_image(const engine::block::BlockContents& contents,
                                       std::size_t program) {
  std::vector<std::uint8_t> image(program, 0x90);
  // The trailer is given the filler length as the block's offset, so both must use the same value.
  auto block = engine::block::with_trailer(engine::block::write_block(contents), program);
  image.insert(image.end(), block.begin(), block.end());
  return image;
}

}  // namespace tamberlow_test

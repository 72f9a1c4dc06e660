#include "tests/support/block_fixture.h"

#include <fstream>
#include <iterator>

#include "engine/resources/block_format.h"

namespace tamberlow_test {

namespace {

std::uint32_t u32_at(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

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
    for (int g = 0; g < engine::font_char_count; ++g)
      f.glyphs[g] = {g % 4 * 4, g / 48 * 4, 3, 4, 0, 1 + i, 4};
    c.fonts.push_back(f);
  }
  return c;
}

Bytes sample_image(const engine::block::BlockContents& contents, std::size_t program) {
  Bytes image(program, 0x90);
  auto block = engine::block::with_trailer(engine::block::write_block(contents), program);
  image.insert(image.end(), block.begin(), block.end());
  return image;
}

Bytes file_image(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<BlockParts> parts_of(const Bytes& image) {
  using namespace engine::block;
  if (image.size() < trailer_size) return std::nullopt;
  const std::size_t end = image.size() - trailer_size;
  BlockParts parts;
  parts.start = u32_at(image, end + 4);
  if (parts.start > end || end - parts.start < header_size) return std::nullopt;
  parts.counts = {u32_at(image, parts.start + 8), u32_at(image, parts.start + 12),
                  u32_at(image, parts.start + 16)};
  const std::uint64_t records =
      std::uint64_t{parts.counts.sprites} + parts.counts.backgrounds + parts.counts.fonts;
  std::size_t at = parts.start + header_size;
  if (records > max_sprites + max_backgrounds + max_fonts || end - at < table_size(records))
    return std::nullopt;
  std::size_t next = at + table_size(records);
  for (std::size_t i = 0; i < records; ++i, at += table_entry_size) {
    const std::uint32_t length = u32_at(image, at);
    if (length > end - next) return std::nullopt;
    parts.records.emplace_back(image.begin() + static_cast<long>(next),
                               image.begin() + static_cast<long>(next + length));
    next += length;
  }
  parts.after.assign(image.begin() + static_cast<long>(next),
                     image.begin() + static_cast<long>(end));
  return parts;
}

Bytes image_of(const Bytes& image, const BlockParts& parts) {
  Bytes out(image.begin(), image.begin() + static_cast<long>(parts.start));
  Bytes block = engine::block::block_of_records(parts.counts, parts.records);
  block.insert(block.end(), parts.after.begin(), parts.after.end());
  block = engine::block::with_trailer(std::move(block), parts.start);
  out.insert(out.end(), block.begin(), block.end());
  return out;
}

bool reseal(Bytes& image) {
  const auto parts = parts_of(image);
  if (!parts) return false;
  image = image_of(image, *parts);
  return true;
}

std::size_t block_start(const Bytes& image) { return u32_at(image, image.size() - 4); }

std::size_t record_start(const Bytes& image, std::size_t index) {
  using namespace engine::block;
  const std::size_t start = block_start(image);
  const std::size_t records =
      std::size_t{u32_at(image, start + 8)} + u32_at(image, start + 12) + u32_at(image, start + 16);
  std::size_t at = start + header_size + table_size(records);
  for (std::size_t i = 0; i < index; ++i)
    at += u32_at(image, start + header_size + table_entry_size * i);
  return at;
}

}  // namespace tamberlow_test

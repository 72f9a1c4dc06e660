/*
 * Turns sprites, backgrounds and fonts into the bytes of a resource block. write_block serialises
 * each entry into a record of its own, ending in a zlib stream, and hands the records to
 * block_of_records, which puts the header and a checksummed table of lengths in front.
 * with_trailer then adds the marker and offset that close the program file. Numbers are stored low
 * byte first.
 */
#include "engine/resources/block_writer.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

#include "engine/resources/block_format.h"

namespace engine::block {

namespace {

class Out {
 public:
  void bytes(const void* data, std::size_t size) {
    auto p = static_cast<const std::uint8_t*>(data);
    buffer.insert(buffer.end(), p, p + size);
  }
  void u16(std::uint32_t v) {
    for (int i = 0; i < 2; ++i) buffer.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) buffer.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // Negative values go out as two's complement, so -1 becomes ff ff ff ff.
  void i32(int v) { u32(static_cast<std::uint32_t>(v)); }
  void text(const std::string& s) {
    // The length prefix has 16 bits; a longer name would lose the high bits of its size.
    if (s.size() > 0xffff) throw std::runtime_error("resource name too long: " + s);
    u16(static_cast<std::uint32_t>(s.size()));
    bytes(s.data(), s.size());
  }
  void pixels(const std::vector<std::uint8_t>& raw) {
    // compressBound gives the worst case; compress2 then lowers packed_size to the real length,
    // and only that many bytes are kept. No length is written before the stream, so it has to be
    // the last field of its record.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
      throw std::runtime_error("zlib could not pack a picture");
    bytes(packed.data(), packed_size);
  }
  std::vector<std::uint8_t> buffer;
};

std::uint32_t crc_of(const std::vector<std::uint8_t>& bytes) {
  return static_cast<std::uint32_t>(
      crc32(crc32(0, nullptr, 0), bytes.data(), static_cast<uInt>(bytes.size())));
}

}  // namespace

std::vector<std::uint8_t> block_of_records(const RecordCounts& counts,
                                           const std::vector<std::vector<std::uint8_t>>& records) {
  Out out;
  out.bytes(header_marker, 4);
  out.u32(version);
  out.u32(counts.sprites);
  out.u32(counts.backgrounds);
  out.u32(counts.fonts);
  // One flat list holds all three kinds, and only the counts mark where one kind ends and the next
  // begins.
  if (records.size() != std::size_t{counts.sprites} + counts.backgrounds + counts.fonts)
    throw std::runtime_error("the records do not match their counts");
  std::uint64_t total = 0;
  for (const auto& record : records) {
    total += record.size();
    // Checked before the length is narrowed to 32 bits for the table.
    if (record.size() > max_record_bytes || total > max_total_bytes)
      throw std::runtime_error("the pictures are too large for a resource block");
    out.u32(static_cast<std::uint32_t>(record.size()));
    out.u32(crc_of(record));
  }
  // Covers everything written so far: with 3 records, 20 header bytes and 3 x 8 table bytes, 44 in
  // all.
  out.u32(crc_of(out.buffer));
  for (const auto& record : records) out.bytes(record.data(), record.size());
  // buffer is a member, not a local, so without std::move it would be copied.
  return std::move(out.buffer);
}

std::vector<std::uint8_t> write_block(const BlockContents& contents) {
  std::vector<std::vector<std::uint8_t>> records;
  for (const auto& entry : contents.sprites) {
    const Sprite& s = entry.sprite;
    Out out;
    out.u32(static_cast<std::uint32_t>(entry.id));
    out.text(s.name);
    out.u32(static_cast<std::uint32_t>(s.width));
    out.u32(static_cast<std::uint32_t>(s.height));
    out.i32(s.xorigin);
    out.i32(s.yorigin);
    out.i32(s.bbox_left);
    out.i32(s.bbox_top);
    out.i32(s.bbox_right);
    out.i32(s.bbox_bottom);
    out.u32(static_cast<std::uint32_t>(s.frames.size()));
    // All frames share one stream, in order: with two 32 x 32 frames the second starts 4096 bytes
    // into the inflated data.
    std::vector<std::uint8_t> raw;
    for (const auto& frame : s.frames) raw.insert(raw.end(), frame.rgba.begin(), frame.rgba.end());
    out.pixels(raw);
    records.push_back(std::move(out.buffer));
  }
  for (const auto& entry : contents.backgrounds) {
    const Picture& p = entry.background.picture;
    Out out;
    out.u32(static_cast<std::uint32_t>(entry.id));
    out.text(entry.background.name);
    out.u32(static_cast<std::uint32_t>(p.width));
    out.u32(static_cast<std::uint32_t>(p.height));
    out.pixels(p.rgba);
    records.push_back(std::move(out.buffer));
  }
  for (const auto& font : contents.fonts) {
    Out out;
    out.text(font.name);
    out.i32(font.line_height);
    out.i32(font.ascent);
    for (const Glyph& g : font.glyphs) {
      for (int v : {g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.advance}) out.i32(v);
    }
    out.u32(static_cast<std::uint32_t>(font.atlas.width));
    out.u32(static_cast<std::uint32_t>(font.atlas.height));
    std::vector<std::uint8_t> coverage;
    coverage.reserve(font.atlas.rgba.size() / 4);
    // Keeps only the alpha byte of each pixel, at offsets 3, 7, 11 and so on, a quarter of the
    // atlas.
    for (std::size_t i = 3; i < font.atlas.rgba.size(); i += 4)
      coverage.push_back(font.atlas.rgba[i]);
    out.pixels(coverage);
    records.push_back(std::move(out.buffer));
  }
  const RecordCounts counts{static_cast<std::uint32_t>(contents.sprites.size()),
                            static_cast<std::uint32_t>(contents.backgrounds.size()),
                            static_cast<std::uint32_t>(contents.fonts.size())};
  return block_of_records(counts, records);
}

std::vector<std::uint8_t> with_trailer(std::vector<std::uint8_t> block,
                                       std::uint64_t program_size) {
  // The trailer's offset field has 32 bits.
  if (program_size > 0xffffffffu) throw std::runtime_error("program too large for the trailer");
  Out out;
  out.buffer = std::move(block);
  out.bytes(trailer_marker, 4);
  out.u32(static_cast<std::uint32_t>(program_size));
  return std::move(out.buffer);
}

}  // namespace engine::block

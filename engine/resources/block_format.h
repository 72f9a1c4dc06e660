// Layout of the resource block appended to the executable. Shared by the
// packer (tools/pack, through block_writer.h) and the reader. Every integer
// is little-endian; every check value is zlib's CRC-32.
//
//   file     := program bytes, block, trailer
//   trailer  := "res0" (4 bytes), u32 offset of the block from the file start
//               (the last 8 bytes of the file; the block ends where it starts)
//   block    := header, table, sprite records, background records, font records
//   header   := "TBLK", u32 version, u32 sprite count, u32 background count,
//               u32 font count
//   table    := for every record in block order: u32 length, u32 CRC of the
//               record's bytes; then u32 CRC of the header and table before it
//   string   := u16 length, that many bytes
//   pixels   := a zlib stream, to the end of the record
//   sprite   := u32 id, string name, u32 width, u32 height, i32 xorigin,
//               i32 yorigin, i32 bbox left, top, right, bottom, u32 frames,
//               pixels (frames * width * height * 4 bytes RGBA, frame after
//               frame, each row-major from the top)
//   background := u32 id, string name, u32 width, u32 height,
//               pixels (width * height * 4 bytes RGBA)
//   font     := string name, i32 line height, i32 ascent,
//               96 glyphs of 7 i32 (x, y, width, height, xoffset, yoffset,
//               advance), u32 atlas width, u32 atlas height,
//               pixels (width * height bytes of coverage)
//
// The reader takes the header and the table first and checks them before it
// reads a record or sizes anything from them; a record whose CRC fails is
// dropped alone, the others still read. Within a picture every field must
// fit it: a sprite's bounding box lies inside its picture (0 <= left <=
// right < width, 0 <= top <= bottom < height), its origin at most one
// picture side beyond the picture's edges, and it has at least one frame; a
// glyph lies inside its atlas. Fonts are paired with the game's font table
// by position, so they load only when the block holds exactly as many.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::block {

inline constexpr char trailer_marker[4] = {'r', 'e', 's', '0'};
inline constexpr char header_marker[4] = {'T', 'B', 'L', 'K'};
inline constexpr std::uint32_t version = 2;
inline constexpr std::size_t trailer_size = 8;
inline constexpr std::size_t header_size = 20;
inline constexpr std::size_t table_entry_size = 8;  // length, CRC
inline constexpr std::size_t check_size = 4;        // a CRC-32

// The table's size for a block of `records` records.
constexpr std::size_t table_size(std::size_t records) {
  return records * table_entry_size + check_size;
}

// Limits the reader holds every block to, so a damaged one can neither ask
// for absurd memory nor run long. A record's pixel bytes are what unpacking
// it makes: the RGBA of its pictures, and for a font its coverage besides.
inline constexpr std::uint32_t max_picture_side = 4096;
inline constexpr std::uint32_t max_frames = 256;
inline constexpr std::uint64_t max_record_bytes = 64u
                                                  << 20;  // pixel bytes, and length, of a record
inline constexpr std::uint64_t max_total_bytes = 512u << 20;  // the same for the whole block
inline constexpr std::uint32_t max_sprites = 192;
inline constexpr std::uint32_t max_backgrounds = 28;
inline constexpr std::uint32_t max_fonts = 16;
inline constexpr int glyph_fields = 7;
inline constexpr int max_font_metric = 1024;  // line height, ascent, glyph offsets and advance

}  // namespace engine::block

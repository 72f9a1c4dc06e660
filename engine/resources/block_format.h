// Layout of the resource block appended to the executable. Shared by the
// packer (tools/pack) and the reader. Every integer is little-endian.
//
//   file     := program bytes, block, trailer
//   trailer  := "res0" (4 bytes), u32 offset of the block from the file start
//               (the last 8 bytes of the file; the block ends where it starts)
//   block    := header, sprite records, background records, font records
//   header   := "TBLK", u32 version, u32 sprite count, u32 background count,
//               u32 font count
//   string   := u16 length, that many bytes
//   pixels   := u32 packed length, a zlib stream of that length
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
// Fonts are paired with the game's font table by position.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::block {

inline constexpr char trailer_marker[4] = {'r', 'e', 's', '0'};
inline constexpr char header_marker[4] = {'T', 'B', 'L', 'K'};
inline constexpr std::uint32_t version = 1;
inline constexpr std::size_t trailer_size = 8;
inline constexpr std::size_t header_size = 20;

// Limits the reader holds every record to, so a damaged block can neither
// ask for absurd memory nor run long.
inline constexpr std::uint32_t max_picture_side = 4096;
inline constexpr std::uint32_t max_frames = 256;
inline constexpr std::uint64_t max_record_bytes = 64u << 20;  // raw pixels of one record
inline constexpr std::uint64_t max_total_bytes = 512u << 20;  // raw pixels of the whole block
inline constexpr std::uint32_t max_sprites = 192;
inline constexpr std::uint32_t max_backgrounds = 28;
inline constexpr std::uint32_t max_fonts = 16;
inline constexpr int glyph_fields = 7;

}  // namespace engine::block

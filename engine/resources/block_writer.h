// Builds a resource block (with its trailer) from in-memory pictures and
// fonts. Used by the packer and by tests that need a block.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/resources/resource_store.h"

namespace engine::block {

struct SpriteEntry {
  int id = 0;
  Sprite sprite;  // frames hold RGBA pictures of width x height
};

struct BackgroundEntry {
  int id = 0;
  Background background;
};

struct BlockContents {
  std::vector<SpriteEntry> sprites;
  std::vector<BackgroundEntry> backgrounds;
  // Font atlases hold coverage in the alpha byte of each RGBA pixel.
  std::vector<Font> fonts;
};

// The block bytes alone, without the trailer.
std::vector<std::uint8_t> write_block(const BlockContents& contents);

struct RecordCounts {
  std::uint32_t sprites = 0, backgrounds = 0, fonts = 0;
};

// A block of records written already, in block order: the header and the
// table of their lengths and CRCs, then the records. Throws
// std::runtime_error when they exceed the format's limits.
std::vector<std::uint8_t> block_of_records(const RecordCounts& counts,
                                           const std::vector<std::vector<std::uint8_t>>& records);

// Appends block and trailer to program bytes of the given size: the
// trailer's offset is program_size.
std::vector<std::uint8_t> with_trailer(std::vector<std::uint8_t> block, std::uint64_t program_size);

}  // namespace engine::block

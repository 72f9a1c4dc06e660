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

// Appends block and trailer to program bytes of the given size: the
// trailer's offset is program_size.
std::vector<std::uint8_t> with_trailer(std::vector<std::uint8_t> block, std::uint64_t program_size);

}  // namespace engine::block

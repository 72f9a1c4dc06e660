// Small known resource blocks for the reader's tests and the fuzz seed, and
// a way to take a block apart and put it together again with its checks
// written anew, so a test can reach the reader's field checks past its CRCs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/block_writer.h"

namespace tamberlow_test {

using Bytes = std::vector<std::uint8_t>;

// Two sprites (ids 2 and 7, the second with 2 frames), one background (id 3)
// and `fonts` fonts, every pixel value derived from its position.
engine::block::BlockContents sample_contents(int fonts = 4);

// The contents as a whole file image: `program` filler bytes, block, trailer.
Bytes sample_image(const engine::block::BlockContents& contents, std::size_t program = 64);

// The whole of a file (a packed program) as an image; empty when it cannot
// be read.
Bytes file_image(const std::string& path);

// The block of a file image in its parts.
struct BlockParts {
  std::size_t start = 0;  // the block's offset in the image
  engine::block::RecordCounts counts;
  std::vector<Bytes> records;  // in block order
  Bytes after;                 // whatever follows the last record, before the trailer
};

// Nothing when the image has no trailer, header or table to go by, or its
// records do not fit the block.
std::optional<BlockParts> parts_of(const Bytes& image);

// The image's program bytes, then the block of `parts` with every length
// and CRC written anew, then a trailer.
Bytes image_of(const Bytes& image, const BlockParts& parts);

// Writes every length and CRC of the image's block anew, after a test
// changed bytes inside its records; false when it cannot take it apart.
bool reseal(Bytes& image);

// Where the image's block starts, as its trailer gives it.
std::size_t block_start(const Bytes& image);

// Where record `index` (in block order) starts in the image.
std::size_t record_start(const Bytes& image, std::size_t index);

}  // namespace tamberlow_test

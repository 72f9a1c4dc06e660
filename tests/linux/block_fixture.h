// Small known resource blocks for the reader's tests and the fuzz seed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/resources/block_writer.h"

namespace tamberlow_test {

// Two sprites (ids 2 and 7, the second with 2 frames), one background (id 3)
// and `fonts` fonts, every pixel value derived from its position.
engine::block::BlockContents sample_contents(int fonts = 4);

// The contents as a whole file image: `program` filler bytes, block, trailer.
std::vector<std::uint8_t> sample_image(const engine::block::BlockContents& contents,
                                       std::size_t program = 64);

}  // namespace tamberlow_test

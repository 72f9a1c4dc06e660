// Reads the resource block appended to the program file (block_format.h).
// The header and table are checked before any record is read or anything
// sized from them, every record must match its CRC, every field must fit
// its picture and every picture's stream must inflate to exactly its
// declared size, so a damaged block is reported and skipped, never trusted.
// Nothing is thrown: a shortage of memory while reading is reported as a
// block too large, and the helper threads that check the pictures' streams
// leave their share to the calling thread when they cannot start. Sprites
// and backgrounds stay packed in the store (resource_store.h); fonts are
// unpacked at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/resources/resource_store.h"

namespace engine::block {

// Receives one line of text per problem found.
using Report = std::function<void(const std::string& message)>;

inline constexpr const char* font_mismatch_message =
    "Resource data does not match up with game metrics. Unable to improvise.";

// Finds the block in a file of file_size bytes whose last bytes are `tail`
// (tail_size of them, at least the trailer). False, reported, when there is
// no usable trailer.
bool locate_block(const std::uint8_t* tail, std::size_t tail_size, std::uint64_t file_size,
                  std::uint64_t& block_offset, std::uint64_t& block_size, const Report& report);

// Parses block bytes into store: the sprites and backgrounds that read whole
// are filled in; fonts only when exactly the game's 4 read whole. True when
// nothing was wrong.
bool read_block(const std::uint8_t* data, std::size_t size, ResourceStore& store,
                const Report& report);

// A whole file image in memory: program bytes, block, trailer.
bool read_image(const std::uint8_t* data, std::size_t size, ResourceStore& store,
                const Report& report);

// Reads the block from a program file on disk.
bool read_file(const std::string& path, ResourceStore& store, const Report& report);

}  // namespace engine::block

namespace engine {

// Start-up: reads the running program's own block into resources(),
// reporting every problem through the engine's error line.
bool load_resource_block();

}  // namespace engine

// libFuzzer entry: any bytes as a program file image with a resource block.
// Every picture the reader kept must unpack, as a renderer will ask it to.
//
// Most mutations work on records: one record's fields or pixels changed, a
// record dropped, repeated or moved, with every length and CRC written anew
// after it, so the fuzzer gets past the CRCs to the field and picture checks
// of every record of a block as large as the game's. The rest are libFuzzer's
// own mutations of the whole input, which meet the header, table and CRCs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>

#include "engine/resources/block_reader.h"
#include "tests/support/block_fixture.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

using tamberlow_test::BlockParts;
using tamberlow_test::Bytes;

// libFuzzer's mutation of bytes [from, from + length) of `bytes`, which may
// grow or shrink them by up to `slack` bytes.
void mutate_range(Bytes& bytes, std::size_t from, std::size_t length, std::size_t slack) {
  Bytes piece(bytes.begin() + static_cast<long>(from),
              bytes.begin() + static_cast<long>(from + length));
  piece.resize(length + slack);
  piece.resize(LLVMFuzzerMutate(piece.data(), length, piece.size()));
  bytes.erase(bytes.begin() + static_cast<long>(from),
              bytes.begin() + static_cast<long>(from + length));
  bytes.insert(bytes.begin() + static_cast<long>(from), piece.begin(), piece.end());
}

// Which count a record of the block belongs to.
std::uint32_t& count_of(BlockParts& parts, std::size_t index) {
  if (index < parts.counts.sprites) return parts.counts.sprites;
  if (index < std::size_t{parts.counts.sprites} + parts.counts.backgrounds)
    return parts.counts.backgrounds;
  return parts.counts.fonts;
}

// A record's fields come first; its pixels fill the rest.
constexpr std::size_t field_bytes = 96;

void mutate_records(BlockParts& parts, std::minstd_rand& random) {
  std::vector<Bytes>& records = parts.records;
  const std::size_t pick = random() % records.size();
  Bytes& record = records[pick];
  switch (random() % 6) {
    case 0:
    case 1:
    case 2: mutate_range(record, 0, std::min(record.size(), field_bytes), 8); break;
    case 3: mutate_range(record, 0, record.size(), 64); break;
    case 4:
      --count_of(parts, pick);
      records.erase(records.begin() + static_cast<long>(pick));
      break;
    default:
      ++count_of(parts, pick);
      records.insert(records.begin() + static_cast<long>(pick), record);
      break;
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned int seed) {
  std::minstd_rand random(seed);
  const Bytes image(data, data + size);
  auto parts = tamberlow_test::parts_of(image);
  if (!parts || parts->records.empty() || random() % 4 == 0)
    return LLVMFuzzerMutate(data, size, max_size);
  mutate_records(*parts, random);
  Bytes mutated;
  try {
    mutated = tamberlow_test::image_of(image, *parts);
  } catch (const std::runtime_error&) {  // past the format's limits
    return LLVMFuzzerMutate(data, size, max_size);
  }
  if (mutated.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
  std::memcpy(data, mutated.data(), mutated.size());
  return mutated.size();
}

namespace {

// What the reader promises of every sprite it keeps.
bool fits_its_picture(const engine::Sprite& s) {
  return !s.frames.empty() && 0 <= s.bbox_left && s.bbox_left <= s.bbox_right &&
         s.bbox_right < s.width && 0 <= s.bbox_top && s.bbox_top <= s.bbox_bottom &&
         s.bbox_bottom < s.height && -s.width <= s.xorigin && s.xorigin <= 2 * s.width &&
         -s.height <= s.yorigin && s.yorigin <= 2 * s.height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::ResourceStore store;
  engine::block::read_image(data, size, store, [](const std::string&) {});
  for (engine::Sprite& sprite : store.sprites) {
    if (sprite.exists && !fits_its_picture(sprite)) std::abort();
    for (engine::Picture& frame : sprite.frames)
      if (!engine::unpack_pixels(frame)) std::abort();
  }
  for (engine::Background& background : store.backgrounds)
    if (background.exists && !engine::unpack_pixels(background.picture)) std::abort();
  return 0;
}

// libFuzzer entry: any bytes as a program file image with a resource block.
#include <cstddef>
#include <cstdint>

#include "engine/resources/block_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::ResourceStore store;
  engine::block::read_image(data, size, store, [](const std::string&) {});
  return 0;
}

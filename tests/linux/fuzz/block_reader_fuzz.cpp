// libFuzzer entry: any bytes as a program file image with a resource block.
// Every picture the reader kept must unpack, as a renderer will ask it to.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/resources/block_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::ResourceStore store;
  engine::block::read_image(data, size, store, [](const std::string&) {});
  for (engine::Sprite& sprite : store.sprites)
    for (engine::Picture& frame : sprite.frames)
      if (!engine::unpack_pixels(frame)) std::abort();
  for (engine::Background& background : store.backgrounds)
    if (background.exists && !engine::unpack_pixels(background.picture)) std::abort();
  return 0;
}

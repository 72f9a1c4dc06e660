/*
 * Holds the one resource store, looks entries up by id, and moves pictures between packed and
 * inflated form. unpack_pixels and drop_pixels can alternate freely, because dropping leaves the
 * size and the packed stream in place.
 */
#include "engine/resources/resource_store.h"

#include "engine/resources/inflate.h"

namespace engine {

bool unpack_pixels(Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  const std::size_t bytes =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
  // Pixels already present are kept: a 32 x 32 picture needs 32 * 32 * 4 = 4096 bytes.
  if (picture.rgba.size() >= bytes) return true;
  const auto& stream = picture.packed.stream;
  if (!stream) return false;
  // A local buffer keeps rgba unchanged when inflating fails.
  std::vector<std::uint8_t> pixels(bytes);
  if (!block::inflate_range(stream->data(), stream->size(), picture.packed.skip, pixels, false))
    return false;
  picture.rgba = std::move(pixels);
  return true;
}

void drop_pixels(Picture& picture) {
  // Swapping with an empty vector frees the memory, which clear() would keep.
  if (picture.packed.stream) std::vector<std::uint8_t>().swap(picture.rgba);
}

ResourceStore& resources() {
  static ResourceStore store;
  return store;
}

const Sprite* find_sprite(int id) {
  auto& s = resources().sprites;
  if (id < 0 || id >= static_cast<int>(s.size()) || !s[id].exists) return nullptr;
  return &s[id];
}

const Background* find_background(int id) {
  auto& b = resources().backgrounds;
  if (id < 0 || id >= static_cast<int>(b.size()) || !b[id].exists) return nullptr;
  return &b[id];
}

const Font* find_font(int id) {
  auto& f = resources().fonts;
  // Id -1 maps to slot 0, id 2 to slot 3.
  int slot = id + 1;
  if (slot < 0 || slot >= static_cast<int>(f.size()) || !f[slot].exists) return nullptr;
  return &f[slot];
}

}  // namespace engine

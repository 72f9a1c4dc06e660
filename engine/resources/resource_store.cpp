#include "engine/resources/resource_store.h"

namespace engine {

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
  int slot = id + 1;
  if (slot < 0 || slot >= static_cast<int>(f.size()) || !f[slot].exists) return nullptr;
  return &f[slot];
}

}  // namespace engine

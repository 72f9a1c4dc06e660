// Win32 key messages to the game's key events: the keys the game knows map to
// its codes, other keys are never reported, and a held key (Windows repeats
// its WM_KEYDOWN) gives one key-down until it is released.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/win32/virtual_keys.h"

using engine::WindowEvent;
using engine::WindowEventKind;
using engine::win32::KeyTracker;

namespace {

struct KeyCase {
  unsigned virtual_key;
  int game_code;
};

// clang-format off
const KeyCase key_cases[] = {
    {0x41, 65},  {0x5A, 90},  {0x30, 48},  {0x39, 57},  {0x20, 32},  {0x1B, 27},
    {0x25, 37},  {0x26, 38},  {0x27, 39},  {0x28, 40},
    // shift, control, enter, F1, numpad 0, OEM keys, out of byte range
    {0x10, -1},  {0x11, -1},  {0x0D, -1},  {0x70, -1},  {0x60, -1},  {0xBA, -1},
    {0x00, -1},  {0xFF, -1},  {0x141, -1}, {0xFFFFFFFFu, -1},
};
// clang-format on

}  // namespace

TEST(Win32Keys, VirtualKeysMapToGameCodes) {
  for (const KeyCase& k : key_cases) {
    SCOPED_TRACE(k.virtual_key);
    EXPECT_EQ(engine::win32::game_key_code(k.virtual_key), k.game_code);
    KeyTracker keys;
    const auto down = keys.key_down(k.virtual_key);
    const auto up = keys.key_up(k.virtual_key);
    EXPECT_EQ(down.has_value(), k.game_code >= 0);
    EXPECT_EQ(up.has_value(), k.game_code >= 0);
    if (down && up) {
      EXPECT_EQ(down->kind, WindowEventKind::key_down);
      EXPECT_EQ(down->code, k.game_code);
      EXPECT_EQ(up->kind, WindowEventKind::key_up);
      EXPECT_EQ(up->code, k.game_code);
    }
  }
}

TEST(Win32Keys, HeldKeyCountsOnceAndFocusLossReleases) {
  KeyTracker keys;
  std::vector<WindowEvent> seen;
  auto feed = [&](std::optional<WindowEvent> e) {
    if (e) seen.push_back(*e);
  };
  // Space held (five repeated key-downs), released, pressed again; W held
  // while the window loses focus.
  for (int i = 0; i < 5; ++i) feed(keys.key_down(0x20));
  feed(keys.key_up(0x20));
  feed(keys.key_up(0x20));  // a second key-up for a key already up says nothing
  feed(keys.key_down(0x20));
  feed(keys.key_down(0x57));
  feed(keys.key_down(0x57));
  keys.release_all([&](WindowEvent e) { seen.push_back(e); });
  feed(keys.key_up(0x57));  // its late key-up after the focus came back

  const std::vector<std::pair<WindowEventKind, int>> expected{
      {WindowEventKind::key_down, 32}, {WindowEventKind::key_up, 32},
      {WindowEventKind::key_down, 32}, {WindowEventKind::key_down, 87},
      {WindowEventKind::key_up, 32},   {WindowEventKind::key_up, 87},
  };
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].kind, expected[i].first) << i;
    EXPECT_EQ(seen[i].code, expected[i].second) << i;
  }
}

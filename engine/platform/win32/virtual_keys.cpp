#include "engine/platform/win32/virtual_keys.h"

namespace engine::win32 {

// Virtual-key numbers of the keys the game knows (winuser.h values; the
// Windows build checks them against the headers).
namespace vk {
constexpr unsigned space = 0x20, escape = 0x1B;
constexpr unsigned left = 0x25, up = 0x26, right = 0x27, down = 0x28;
constexpr unsigned digit_0 = 0x30, digit_9 = 0x39;
constexpr unsigned letter_a = 0x41, letter_z = 0x5A;
}  // namespace vk

int game_key_code(unsigned virtual_key) {
  // Windows numbers these keys as the game does: letters by upper-case
  // ASCII, digits by ASCII, and space, escape and the arrows alike.
  if (virtual_key >= vk::letter_a && virtual_key <= vk::letter_z)
    return static_cast<int>(virtual_key);
  if (virtual_key >= vk::digit_0 && virtual_key <= vk::digit_9)
    return static_cast<int>(virtual_key);
  switch (virtual_key) {
    case vk::space:
    case vk::escape:
    case vk::left:
    case vk::up:
    case vk::right:
    case vk::down: return static_cast<int>(virtual_key);
    default: return -1;
  }
}

std::optional<WindowEvent> KeyTracker::key_down(unsigned virtual_key) {
  const int code = game_key_code(virtual_key);
  if (code < 0 || down_[code]) return std::nullopt;
  down_[code] = true;
  return WindowEvent{WindowEventKind::key_down, code};
}

std::optional<WindowEvent> KeyTracker::key_up(unsigned virtual_key) {
  const int code = game_key_code(virtual_key);
  if (code < 0 || !down_[code]) return std::nullopt;
  down_[code] = false;
  return WindowEvent{WindowEventKind::key_up, code};
}

}  // namespace engine::win32

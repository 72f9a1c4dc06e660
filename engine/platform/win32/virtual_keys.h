// Turns Win32 key messages into the game's key events: virtual keys map to
// the game's codes (letters 65..90, digits 48..57, space, escape, arrows) and
// a held key reports one key-down however often Windows repeats it. Plain
// code without Win32 headers, so the host tests can check it.
#pragma once

#include <array>
#include <optional>

#include "engine/platform/platform.h"

namespace engine::win32 {

// The game's code for a virtual key, or -1 when the game has no such key.
int game_key_code(unsigned virtual_key);

class KeyTracker {
 public:
  // A WM_KEYDOWN / WM_SYSKEYDOWN. The repeat flag (bit 30 of lParam) is not
  // trusted: a key already down gives nothing, so a held key counts once.
  std::optional<WindowEvent> key_down(unsigned virtual_key);
  // A WM_KEYUP / WM_SYSKEYUP.
  std::optional<WindowEvent> key_up(unsigned virtual_key);
  // Focus lost: every held key is released, as the game will not hear the
  // key-ups that go to another window.
  template <typename Emit>
  void release_all(Emit emit) {
    for (int code = 0; code < static_cast<int>(down_.size()); ++code) {
      if (down_[code]) {
        down_[code] = false;
        emit(WindowEvent{WindowEventKind::key_up, code});
      }
    }
  }

 private:
  std::array<bool, 256> down_{};
};

}  // namespace engine::win32

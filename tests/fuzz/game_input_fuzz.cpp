// libFuzzer entry: any bytes as scripted window input to the whole game,
// headless. The first byte picks the room to enter after game start (any of
// the room table's, or none: the title); then every four bytes are one
// action reaching the game before a step: how many steps to let pass first,
// what it is (key down or up, button down or up, wheel, pointer), and its
// code or place, odd values included. At most 600 steps an input. Each input
// starts the game afresh, with the pictures of the game's resource block.
// Built in the fuzz tree (cmake/fuzz-tree.cmake), where the whole game is
// compiled with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/headless/headless_platform.h"
#include "engine/loop/error_report.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_settings.h"
#include "program/game_start.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_room_menu.h"

namespace {

constexpr int most_steps = 600;

const engine::ResourceStore& pictures() {
  static const engine::ResourceStore store = [] {
    engine::ResourceStore read;
    if (!engine::block::read_file(TAMBERLOW_GAME_WITH_BLOCK, read, [](const std::string& m) {
          std::fprintf(stderr, "%s\n", m.c_str());
        }))
      std::fprintf(stderr, "game_input_fuzz: the game runs without pictures\n");
    return read;
  }();
  return store;
}

int signed_pair(const std::uint8_t* p) { return static_cast<std::int8_t>(p[0]) * 256 + p[1]; }

constexpr int space = 32;

// Space on the main menu's Quit would end the process, as it should; the
// fuzzer would stop with it, so that one press is left out.
bool quit_highlighted() {
  const auto* menu =
      engine::instance_as<engine::OBJ_obj_room_menu>(engine::OBJ_obj_room_menu::object);
  return menu && menu->menu_selected == engine::variant(3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto made = std::make_unique<engine::HeadlessPlatform>();
  engine::HeadlessPlatform& platform = *made;
  engine::StartOptions start;
  start.seed = 1;
  start.load_pictures = [] { engine::resources() = pictures(); };
  engine::start_game(std::move(made), start);
  std::size_t at = 0;
  if (size > 0) {
    const std::size_t rooms = std::size(engine::room_settings_table);
    const std::size_t pick = data[at++] % (rooms + 1);
    if (pick < rooms) engine::room_goto(engine::room_settings_table[pick].id);
  }
  int steps = 0;
  for (; at + 4 <= size && steps < most_steps; at += 4) {
    const std::uint8_t* a = data + at;
    for (int wait = a[0] % 16; wait > 0 && steps < most_steps; --wait, ++steps)
      engine::run_game_pass();
    const int code = signed_pair(a + 2);
    switch (a[1] % 7) {
      case 0:
        if (!quit_highlighted() || code != space)
          platform.queue({engine::WindowEventKind::key_down, code});
        break;
      case 1: platform.queue({engine::WindowEventKind::key_up, code}); break;
      case 2: platform.queue({engine::WindowEventKind::button_down, code}); break;
      case 3: platform.queue({engine::WindowEventKind::button_up, code}); break;
      case 4: platform.queue({engine::WindowEventKind::wheel, code}); break;
      case 5: platform.place_pointer(code * 4, a[1] * 4 - 400); break;
      default: platform.place_pointer(a[2] * 3 - 150, a[3] * 3 - 150); break;
    }
  }
  // What the last action set going plays out.
  for (int settle = 0; settle < 30 && steps < most_steps; ++settle, ++steps)
    engine::run_game_pass();
  engine::end_game();
  return 0;
}

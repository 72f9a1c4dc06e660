#include "runtime/rooms/script_table.h"

#include "appearance/character/global_forms.h"
#include "appearance/tables/character_scripts.h"

namespace engine {

namespace {

variant direction_name_form(const script_arguments& arguments) {
  return scr_get_direction_name(arguments[0]);
}

std::array<ScriptEntry, script_count> build_script_table() {
  std::array<ScriptEntry, script_count> table{};
  table[0] = {&scr_initialize_character_sprites_form, script_argument_limit};
  table[1] = {&scr_draw_character_form, script_argument_limit};
  table[2] = {&direction_name_form, script_argument_limit};
  return table;
}

}  // namespace

const std::array<ScriptEntry, script_count>& callable_scripts() {
  static const std::array<ScriptEntry, script_count> table = build_script_table();
  return table;
}

variant script_execute(int number, const script_arguments& arguments) {
  if (number < 0 || number >= script_count) return variant(0);
  const ScriptEntry& entry = callable_scripts()[static_cast<std::size_t>(number)];
  return entry.function ? entry.function(arguments) : variant(0);
}

}  // namespace engine

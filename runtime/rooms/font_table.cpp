/*
 * Holds the fonts as constant records, the default (id -1) first, so a font's position is its id
 * plus one.
 */
#include "runtime/rooms/font_table.h"

namespace engine {

namespace {

constexpr std::array<FontRecord, 4> font_records{{
    {"EngineDefault", -1, "Dialog.plain", 12, 0, 0, 32, 96},
    {"font_big", 0, "Arial", 16, 1, 0, 32, 96},
    {"font_standard", 1, "Arial", 10, 0, 0, 32, 96},
    {"font_small", 2, "Arial", 8, 0, 0, 32, 96},
}};

}  // namespace

const std::array<FontRecord, 4>& rawfontdata() { return font_records; }

}  // namespace engine

// The font table: names and settings of the four fonts. The glyphs come from
// the resource block, paired with these records by position.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

struct FontRecord {
  std::string_view name;
  std::int32_t id;
  std::string_view family;
  std::int32_t size;  // points
  std::uint8_t bold;
  std::uint8_t italic;
  std::uint8_t first_char;
  std::uint8_t char_count;
};

inline constexpr int font_big = 0;
inline constexpr int font_standard = 1;
inline constexpr int font_small = 2;

// Built by the static start-up; valid from then on.
const std::array<FontRecord, 4>& rawfontdata();

}  // namespace engine

// Breaking a text into lines in a font: at each "\n" and, with a wrap width,
// between words. No drawing here.
#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/resource_store.h"

namespace engine::draw_detail {

struct TextLine {
  std::string_view text;  // a piece of the laid-out text
  int width = 0;          // pixels: the sum of the glyph advances
};

// Width of one line; bytes the font lacks (outside 32..127) add nothing.
int line_width(const Font& font, std::string_view text);

// The lines of a text. A negative wrap width wraps nothing; otherwise a line
// breaks at the space before the first word that would make it wider than
// the wrap width (that space is dropped), and a word wider than the wrap
// width stands alone on its line, unsplit. "" is one empty line.
std::vector<TextLine> layout_lines(const Font& font, std::string_view text, double wrap_width);
// The same into `lines` (emptied first), whose storage a caller may keep
// from text to text.
void layout_lines(const Font& font, std::string_view text, double wrap_width,
                  std::vector<TextLine>& lines);

// Distance between line tops: the separation, or the font's line height when
// it is negative (-1).
double line_spacing(const Font& font, double separation);

}  // namespace engine::draw_detail

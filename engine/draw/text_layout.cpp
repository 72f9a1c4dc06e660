/*
 * Breaks a text into lines and measures them by summing glyph advances. layout_lines cuts at each
 * newline and hands every piece to wrap_paragraph, which appends at least one line for it. The
 * resulting lines point into the caller's text, so that text must outlive them.
 */
#include "engine/draw/text_layout.h"

#include <algorithm>

namespace engine::draw_detail {

namespace {

int advance_of(const Font& font, char c) {
  const int code = static_cast<unsigned char>(c);
  if (code < font_first_char || code >= font_first_char + font_char_count) return 0;
  return font.glyphs[code - font_first_char].advance;
}

void wrap_paragraph(const Font& font, std::string_view paragraph, double wrap_width,
                    std::vector<TextLine>& lines) {
  if (wrap_width < 0) {
    lines.push_back({paragraph, line_width(font, paragraph)});
    return;
  }
  const int space = advance_of(font, ' ');
  std::size_t line_start = 0;
  // Without a space find gives npos, which min turns into the paragraph's end, so the loop is
  // skipped.
  std::size_t line_end = std::min(paragraph.find(' '), paragraph.size());
  int width = line_width(font, paragraph.substr(0, line_end));
  while (line_end < paragraph.size()) {
    const std::size_t word_start = line_end + 1;
    const std::size_t word_end = std::min(paragraph.find(' ', word_start), paragraph.size());
    const int word = line_width(font, paragraph.substr(word_start, word_end - word_start));
    // The first test keeps a leading space from producing an empty line. With every advance 10 and
    // a wrap width of 50, "ab cd ef" keeps "ab cd" together (20 + 10 + 20 is not over 50), then
    // breaks before "ef".
    if (line_end > line_start && width + space + word > wrap_width) {
      lines.push_back({paragraph.substr(line_start, line_end - line_start), width});
      line_start = word_start;
      width = word;
    } else {
      width += space + word;
    }
    line_end = word_end;
  }
  lines.push_back({paragraph.substr(line_start, line_end - line_start), width});
}

}  // namespace

int line_width(const Font& font, std::string_view text) {
  int width = 0;
  for (char c : text) width += advance_of(font, c);
  return width;
}

std::vector<TextLine> layout_lines(const Font& font, std::string_view text, double wrap_width) {
  std::vector<TextLine> lines;
  layout_lines(font, text, wrap_width, lines);
  return lines;
}

void layout_lines(const Font& font, std::string_view text, double wrap_width,
                  std::vector<TextLine>& lines) {
  lines.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    wrap_paragraph(font, paragraph, wrap_width, lines);
    // Tested after the piece is laid out, so a text ending in a newline gets a final empty line.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

double line_spacing(const Font& font, double separation) {
  return separation < 0 ? font.line_height : separation;
}

}  // namespace engine::draw_detail

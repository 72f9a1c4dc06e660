// The text functions for game values and for literals.
#include "engine/draw/draw.h"

namespace engine {

// Returns a string of its own, unlike with_text_of below, which lends the text to a callback.
std::string text_of(const variant& value) {
  return value.is_string() ? value.text() : toString(value);
}

namespace {
// A string value is used as it is, with no copy (the outlined counts draw
// theirs nine times a step).
template <class Use>
auto with_text_of(const variant& value, Use&& use) {
  // Both branches must return the same type, since auto deduces a single one. The string made by
  // toString lives only until use returns, so a callback must not keep a reference to it.
  if (value.is_string()) return use(value.text());
  return use(toString(value));
}
}  // namespace

void draw_text(double x, double y, const variant& text) {
  // Inside the callback t is a std::string, so the call picks the string overload and does not
  // come back to this one. The other variant overloads rely on the same step.
  with_text_of(text, [&](const std::string& t) { draw_text(x, y, t); });
}
// The explicit std::string likewise leads to the string overload and not back here. The pointer
// must not be null, as std::string cannot be built from a null pointer.
void draw_text(double x, double y, const char* text) { draw_text(x, y, std::string(text)); }

void draw_text_ext(double x, double y, const variant& text, double separation, double width) {
  with_text_of(text, [&](const std::string& t) { draw_text_ext(x, y, t, separation, width); });
}
void draw_text_ext(double x, double y, const char* text, double separation, double width) {
  draw_text_ext(x, y, std::string(text), separation, width);
}

void draw_text_ext_part(double x, double y, const variant& text, double separation, double width,
                        double scroll, double height) {
  with_text_of(text, [&](const std::string& t) {
    draw_text_ext_part(x, y, t, separation, width, scroll, height);
  });
}
void draw_text_ext_part(double x, double y, const char* text, double separation, double width,
                        double scroll, double height) {
  draw_text_ext_part(x, y, std::string(text), separation, width, scroll, height);
}

// Measures a number in the same toString form that draw_text draws, so width and drawing agree.
double string_width(const variant& text) {
  return with_text_of(text, [](const std::string& t) { return string_width(t); });
}
double string_width(const char* text) { return string_width(std::string(text)); }
double string_height(const variant& text) {
  return with_text_of(text, [](const std::string& t) { return string_height(t); });
}
double string_height(const char* text) { return string_height(std::string(text)); }

// The separation is passed along only to match the signature; the string overload ignores it.
double string_width_ext(const variant& text, double separation, double width) {
  return with_text_of(text,
                      [&](const std::string& t) { return string_width_ext(t, separation, width); });
}
double string_width_ext(const char* text, double separation, double width) {
  return string_width_ext(std::string(text), separation, width);
}
double string_height_ext(const variant& text, double separation, double width) {
  return with_text_of(
      text, [&](const std::string& t) { return string_height_ext(t, separation, width); });
}
double string_height_ext(const char* text, double separation, double width) {
  return string_height_ext(std::string(text), separation, width);
}

}  // namespace engine

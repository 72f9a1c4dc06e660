/*
 * Does the arithmetic and text conversion of dynamic values. In compound assignment the left
 * side's kind decides: a string accepts only another string, and anything else works on number
 * parts. The binary operators build a new value instead, so their results can differ from the
 * compound forms.
 */
#include "engine/value/variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

// Relies on the default rounding mode: 0.5 gives 0, 1.5 and 2.5 both give 2. Truth tests use this,
// so 0.5 is false.
double round_half_even(double value) { return std::nearbyint(value); }

std::string number_to_text(double value) {
  // Whole numbers of up to six digits (counts, health, frame rates: the
  // texts drawn every step) read as %g writes them, without its machinery.
  // Negative zero is left to it ("-0").
  if (value >= -999999 && value <= 999999 && value == std::trunc(value) &&
      !(value == 0 && std::signbit(value))) {
    // The longest text, -999999, takes 7 characters; to_chars writes no terminator, so its end
    // pointer sets the length.
    char digits[8];
    const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<int>(value));
    return std::string(digits, written.ptr);
  }
  char buffer[32];
  // Six significant digits are kept: 1234567 becomes 1.23457e+06.
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

namespace {

bool both_strings(const variant& a, const variant& b) { return a.is_string() && b.is_string(); }

}  // namespace

variant& variant::operator+=(const variant& other) {
  if (kind_ == Kind::string) {
    if (other.is_string()) text_ += other.text_;
    return *this;
  }
  if (kind_ == Kind::unassigned && other.is_string()) {
    *this = variant(other.text_);
    return *this;
  }
  // The kind stays as it was: a never-assigned value plus 5 holds 5 but still equals nothing.
  real_ += other.real_;
  return *this;
}

variant& variant::operator-=(const variant& other) {
  if (kind_ == Kind::string) return *this;
  real_ -= other.real_;
  return *this;
}

variant& variant::operator*=(const variant& other) {
  if (kind_ == Kind::string) return *this;
  real_ *= other.real_;
  // Unlike += and -=, this makes a never-assigned value an ordinary number, so multiplying one by
  // 3 gives a real 0.
  if (kind_ == Kind::unassigned) kind_ = Kind::real;
  return *this;
}

variant& variant::operator/=(const variant& other) {
  if (kind_ == Kind::string) return *this;
  real_ /= other.real_;
  if (kind_ == Kind::unassigned) kind_ = Kind::real;
  return *this;
}

variant operator+(const variant& a, const variant& b) {
  if (a.is_string()) return both_strings(a, b) ? variant(a.text() + b.text()) : a;
  // A string on the right counts as 0, so 5 plus a string is 5.
  return variant(a.real() + b.real());
}
variant operator-(const variant& a, const variant& b) { return variant(a.real() - b.real()); }
variant operator*(const variant& a, const variant& b) { return variant(a.real() * b.real()); }
variant operator/(const variant& a, const variant& b) { return variant(a.real() / b.real()); }
variant operator%(const variant& a, const variant& b) {
  // The result takes the sign of the left side: -7 % 3 is -1.
  return variant(std::fmod(a.real(), b.real()));
}
variant operator-(const variant& a) { return variant(-a.real()); }
bool operator!(const variant& a) { return !a.truth(); }

std::string toString(const variant& value) {
  return value.is_string() ? value.text() : number_to_text(value.real());
}

}  // namespace engine

// The dynamic value behind every game variable: a real, a string, or a value
// never assigned. A never-assigned value reads as number 0 in arithmetic and
// truth tests but compares greater than any number.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

// Number to whole number: truncation toward zero; NaN gives 0 and values
// beyond the int range are clamped, so odd values never crash a caller.
inline int to_int(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);  // truncates toward zero
}

// Nearest whole number, a half going to the even neighbour.
double round_half_even(double value);

// A number as text, in the shortest general form of "%g".
std::string number_to_text(double value);

class variant {
 public:
  enum class Kind : unsigned char { unassigned, real, string };

  variant() = default;
  variant(double value) : real_(value), kind_(Kind::real) {}
  variant(int value) : real_(value), kind_(Kind::real) {}
  variant(long value) : real_(static_cast<double>(value)), kind_(Kind::real) {}
  variant(long long value) : real_(static_cast<double>(value)), kind_(Kind::real) {}
  variant(unsigned value) : real_(value), kind_(Kind::real) {}
  variant(bool value) : real_(value ? 1.0 : 0.0), kind_(Kind::real) {}
  variant(const char* text) : text_(text), kind_(Kind::string) {}
  variant(std::string text) : text_(std::move(text)), kind_(Kind::string) {}
  variant(std::string_view text) : text_(text), kind_(Kind::string) {}

  Kind kind() const { return kind_; }
  bool is_unassigned() const { return kind_ == Kind::unassigned; }
  bool is_real() const { return kind_ == Kind::real; }
  bool is_string() const { return kind_ == Kind::string; }

  // The number part: a string's is 0, a never-assigned value's is 0 unless
  // += or -= moved it.
  double real() const { return real_; }
  int to_int() const { return engine::to_int(real_); }
  // The text part: a number or a never-assigned value has empty text.
  const std::string& text() const { return text_; }

  // True when the number part, rounded half to even, is above 0.
  explicit operator bool() const { return round_half_even(real_) > 0; }
  bool truth() const { return static_cast<bool>(*this); }

  // Compound assignment. With a number, a never-assigned value keeps its
  // state and only its number part moves.
  variant& operator+=(const variant& other);
  variant& operator-=(const variant& other);
  variant& operator*=(const variant& other);
  variant& operator/=(const variant& other);

 private:
  double real_ = 0;
  std::string text_;
  Kind kind_ = Kind::unassigned;
};

// Binary arithmetic reads number parts and gives an ordinary value; a string
// plus a string joins them, a string plus anything else stays the string.
variant operator+(const variant& a, const variant& b);
variant operator-(const variant& a, const variant& b);
variant operator*(const variant& a, const variant& b);
variant operator/(const variant& a, const variant& b);
variant operator%(const variant& a, const variant& b);
variant operator-(const variant& a);
// Logical not by truth.
bool operator!(const variant& a);

// Numbers compare exactly; strings by their bytes; values of different kinds
// are unequal and unordered; a never-assigned value on either side counts as
// greater than the other side. Inline, as game code compares values
// thousands of times a step.
inline bool operator==(const variant& a, const variant& b) {
  if (a.is_unassigned() || b.is_unassigned()) return false;
  if (a.kind() != b.kind()) return false;
  return a.is_string() ? a.text() == b.text() : a.real() == b.real();
}
inline bool operator!=(const variant& a, const variant& b) { return !(a == b); }

inline bool operator<(const variant& a, const variant& b) {
  if (a.is_unassigned()) return false;
  if (b.is_unassigned()) return true;
  if (a.kind() != b.kind()) return false;
  return a.is_string() ? a.text() < b.text() : a.real() < b.real();
}
inline bool operator<=(const variant& a, const variant& b) {
  if (a.is_unassigned()) return false;
  if (b.is_unassigned()) return true;
  if (a.kind() != b.kind()) return false;
  return a.is_string() ? a.text() <= b.text() : a.real() <= b.real();
}
inline bool operator>(const variant& a, const variant& b) {
  if (a.is_unassigned()) return true;
  if (b.is_unassigned()) return false;
  if (a.kind() != b.kind()) return false;
  return a.is_string() ? a.text() > b.text() : a.real() > b.real();
}
inline bool operator>=(const variant& a, const variant& b) {
  if (a.is_unassigned()) return true;
  if (b.is_unassigned()) return false;
  if (a.kind() != b.kind()) return false;
  return a.is_string() ? a.text() >= b.text() : a.real() >= b.real();
}

// A number in text form; a string as it is; a never-assigned value as "0".
std::string toString(const variant& value);

}  // namespace engine

/*
 * Writes the game's state as text, or boils it down to one number, for comparing runs. Both
 * reports visit the live instances and go through their locals with the same helper; the dump
 * prints names and values, while the hash also takes in the built-in fields and the views. The
 * hash depends on the order in which values are fed to it, so moving, adding or dropping one
 * changes the result for the same state.
 */
#include "program/headless/state_report.h"

#include <bit>
#include <charconv>
#include <cinttypes>
#include <cstdio>

#include "engine/instance/instance_store.h"
#include "engine/room/room.h"
#include "runtime/names/names.h"
#include "runtime/objects.h"

namespace engine {

namespace {

// to_chars writes no terminating zero, so the string is built from its end pointer. 3.0 becomes
// "3" and 0.1 stays "0.1"; the longest double takes 24 characters, which fits.
std::string shortest(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Through unsigned char, a byte of 128 or more is not taken for a negative number below 32, so
    // UTF-8 text passes unescaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 32 || byte == 127) {
      // Room for the backslash, the x, two digits and the terminating zero: byte 7 becomes \x07.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string room_name() {
  // An id without a record gives "none", so both reports work even then.
  const roomstruct* record = room_by_id(room());
  return record ? record->name : "none";
}

// The built-in fields an instance carries besides its locals.
void add_built_in_fields(const object_locals& o, auto& add) {
  // clang-format off
  for (const double value :
       {o.x.get(), o.y.get(), o.xprevious.get(), o.yprevious.get(), o.xstart, o.ystart,
        o.speed(), o.direction(), o.hspeed(), o.vspeed(), o.gravity.get(), o.gravity_direction,
        o.friction.get(), o.image_index.get(), o.image_speed.get(), o.image_xscale,
        o.image_yscale, o.image_angle, o.image_alpha, o.depth()})
    add(value);
  // clang-format on
  for (const int value :
       {o.image_blend, o.sprite_index.get(), o.mask_index.get(), static_cast<int>(o.visible),
        static_cast<int>(o.solid), static_cast<int>(o.persistent)})
    add(static_cast<double>(value));
  for (int n = 0; n < 12; ++n) add(o.alarm[n]);
}

// Calls element(name, i, j, value) for every element of every local.
template <class Element>
void each_local_element(const object_basic& instance, Element element) {
  // The visitor is a lambda without captures, so `element` travels as an untyped context pointer
  // and is cast back to its own type inside.
  visit_locals(
      instance,
      [](void* context, std::string_view name, const var& value) {
        value.for_each_element([&](int i, int j, const variant& v) {
          (*static_cast<Element*>(context))(name, i, j, v);
        });
      },
      &element);
}

// 64-bit FNV-1a over the bytes of what it is given.
class Hash {
 public:
  void add(std::string_view bytes) {
    // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
    add_number(static_cast<double>(bytes.size()));
    for (const char c : bytes) add_byte(static_cast<unsigned char>(c));
  }
  void add_number(double value) {
    // Hashes the exact bit pattern, so 0.0 and -0.0 differ. Shifting takes the low byte first
    // whatever the machine's byte order.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int k = 0; k < 8; ++k) add_byte(static_cast<unsigned char>(bits >> (8 * k)));
  }
  std::uint64_t value() const { return value_; }

 private:
  void add_byte(unsigned char byte) {
    // FNV-1a mixes the byte in before multiplying; the product wraps modulo 2^64, as unsigned
    // arithmetic does.
    value_ ^= byte;
    value_ *= 0x100000001b3ULL;
  }
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string dump_value(const variant& value) {
  if (value.is_string()) return quoted(value.text());
  if (value.is_real()) return shortest(value.real());
  return "unset";
}

std::string state_dump(int steps) {
  std::string out;
  with_instances(-3, [&out](object_basic& instance) {
    const auto& o = static_cast<const object_locals&>(instance);
    out += std::to_string(o.id) + " " + object_get_name(o.object_index) +
           " x=" + shortest(o.x.get()) + " y=" + shortest(o.y.get());
    each_local_element(o, [&out](std::string_view name, int i, int j, const variant& value) {
      if (value.is_unassigned()) return;
      out += " " + std::string(name);
      // Element (0, 0) is written bare, (0, 3) as [3] and (2, 0) as [2,0], so a nonzero first
      // index always shows both.
      if (i != 0)
        out += "[" + std::to_string(i) + "," + std::to_string(j) + "]";
      else if (j != 0)
        out += "[" + std::to_string(j) + "]";
      out += "=" + dump_value(value);
    });
    out += "\n";
  });
  return out + "room " + room_name() + " step " + std::to_string(steps) + "\n";
}

std::string state_hash() {
  Hash hash;
  hash.add_number(room());
  hash.add(room_name());
  for (const View& view : room_state().views) {
    hash.add_number(view.xview);
    hash.add_number(view.yview);
  }
  with_instances(-3, [&hash](object_basic& instance) {
    const auto& o = static_cast<const object_locals&>(instance);
    hash.add_number(o.id);
    hash.add_number(o.object_index);
    auto add = [&hash](double value) { hash.add_number(value); };
    add_built_in_fields(o, add);
    each_local_element(o, [&hash](std::string_view name, int i, int j, const variant& value) {
      // An unassigned element is skipped only while its number is zero; the dump leaves out every
      // unassigned one, so two equal dumps can have different hashes.
      if (value.is_unassigned() && value.real() == 0) return;
      hash.add(name);
      hash.add_number(i);
      hash.add_number(j);
      // The kind is mixed in so that values of different kinds with the same number and text stay
      // apart.
      hash.add_number(static_cast<double>(value.kind()));
      hash.add_number(value.real());
      hash.add(value.text());
    });
  });
  char line[32];
  // Padded with zeros to 16 digits, so the line always has the same length: 23 characters with the
  // newline.
  std::snprintf(line, sizeof line, "state %016" PRIx64 "\n", hash.value());
  return line;
}

}  // namespace engine

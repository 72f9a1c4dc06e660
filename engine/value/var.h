// A game variable: a sparse one- or two-dimensional table of values whose
// plain value is element 0. A one-index element i is the two-index element
// [0, i]. An element comes into being when first written; a read of one that
// was never written (or of a negative index) gives a never-assigned value.
//
// Two kinds of copy, kept apart:
// - The game's assignment of a variable to another writes the other's plain
//   value and leaves every other element: `a = b.value()`, or `a = b.get(i)`
//   for an element.
// - C++ copies and moves (containers, std::swap, a copy made to keep) carry
//   the whole table. Copy assignment between two variables is not offered,
//   so `a = b` cannot compile into either meaning by accident.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/value/variant.h"

namespace engine {

class var {
 public:
  var() = default;
  var(const variant& value) : plain_(value) {}
  var(double value) : plain_(value) {}
  var(int value) : plain_(value) {}
  var(const char* text) : plain_(text) {}
  var(const var& other);
  var(var&&) noexcept = default;
  ~var() = default;

  // Between two variables: write `a = b.value()` (see above).
  var& operator=(const var&) = delete;
  // Takes over the whole table of a variable that is going away.
  var& operator=(var&&) noexcept = default;
  // Writes the plain value (element 0) and leaves the other elements.
  var& operator=(const variant& value) {
    plain_ = value;
    return *this;
  }

  // Back to never-assigned, every element gone.
  void clear() {
    plain_ = variant();
    cells_.reset();
  }

  // The plain value.
  const variant& value() const { return plain_; }
  variant& value() { return plain_; }
  operator const variant&() const { return plain_; }

  double real() const { return plain_.real(); }
  int to_int() const { return plain_.to_int(); }
  bool is_unassigned() const { return plain_.is_unassigned(); }
  explicit operator bool() const { return plain_.truth(); }

  // Reads; never create an element.
  const variant& get(int i) const { return get(0, i); }
  const variant& get(int i, int j) const;
  // Writable element, created never-assigned on first use. Negative indices
  // land in a scratch value that nothing reads back.
  variant& at(int i) { return at(0, i); }
  variant& at(int i, int j);
  variant& operator[](int i) { return at(i); }
  variant& operator[](const variant& i) { return at(i.to_int()); }
  variant& operator()(int i, int j) { return at(i, j); }
  variant& operator()(const variant& i, const variant& j) { return at(i.to_int(), j.to_int()); }

  // Every element that exists, the plain value first, then by (i, j):
  // visit(i, j, value). A one-index element i is (0, i).
  template <class Visit>
  void for_each_element(Visit&& visit) const {
    visit(0, 0, plain_);
    if (cells_)
      for (const auto& [at, value] : cells_->elements) visit(at.first, at.second, value);
  }

  var& operator+=(const variant& v) {
    plain_ += v;
    return *this;
  }
  var& operator-=(const variant& v) {
    plain_ -= v;
    return *this;
  }
  var& operator*=(const variant& v) {
    plain_ *= v;
    return *this;
  }
  var& operator/=(const variant& v) {
    plain_ /= v;
    return *this;
  }

 private:
  // Every element but [0, 0]. The map gives each a place that stays put
  // (a reference from at() outlives later writes) and the order; the index
  // holds the same keys in the same order, each beside its element, so a
  // read searches one small array instead of following the tree's nodes
  // (the characters' layer tables are read a dozen times per unit drawn).
  struct Cells {
    std::map<std::pair<int, int>, variant> elements;
    struct Entry {
      std::uint64_t key;  // i in the high half, j in the low: (i, j) order
      variant* element;
    };
    std::vector<Entry> index;
    // Where the keys fill most of a rectangle from [0, 0] (a character's
    // [row, direction] tables, a list filled from 0), each element's place
    // by row and column, null where none: a read is one look-up. Laid out
    // again on the first read after an element comes into being.
    std::vector<const variant*> grid;
    int grid_rows = 0, grid_columns = 0;  // 0 columns: no grid, search the index
    bool grid_stale = true;
    void lay_out_grid();
    Cells() = default;
    Cells(const Cells& other);
    Cells& operator=(const Cells&) = delete;
  };
  static std::uint64_t key_of(int i, int j) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32 |
           static_cast<std::uint32_t>(j);
  }
  variant plain_;
  std::unique_ptr<Cells> cells_;
};

}  // namespace engine

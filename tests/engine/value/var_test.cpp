#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/value/var.h"

using engine::var;
using engine::variant;

namespace {

TEST(Var, PlainValueIsElementZero) {
  var table;
  table = variant(7);
  EXPECT_EQ(table.get(0).real(), 7);
  EXPECT_EQ(table.get(0, 0).real(), 7);
  table[0] = variant("first");
  EXPECT_EQ(table.value().text(), "first");
}

TEST(Var, SparseElementsComeIntoBeingWhenWritten) {
  var table;
  table[3] = variant(30);
  table(2, 1) = variant(21);
  EXPECT_TRUE(table.is_unassigned());
  EXPECT_TRUE(table.get(1).is_unassigned());
  EXPECT_EQ(table.get(3).real(), 30);
  EXPECT_EQ(table.get(0, 3).real(), 30);  // one index is row 0
  EXPECT_EQ(table.get(2, 1).real(), 21);
  EXPECT_TRUE(table.get(1, 2).is_unassigned());
  // Writing the plain value keeps the other elements.
  table = variant(1);
  EXPECT_EQ(table.get(3).real(), 30);
}

TEST(Var, NegativeIndicesReadNeverAssignedAndAbsorbWrites) {
  var table;
  table[-1] = variant(5);
  table(-2, 4) = variant(6);
  EXPECT_TRUE(table.get(-1).is_unassigned());
  EXPECT_TRUE(table.get(-2, 4).is_unassigned());
  EXPECT_TRUE(table.is_unassigned());
}

// The game's assignment of one variable to another copies its plain value
// only: the target keeps its own elements and gets none of the source's.
TEST(Var, AssigningAVariableCopiesItsPlainValue) {
  var source;
  source = variant(4);
  source[1] = variant(9);
  var target;
  target[2] = source;
  EXPECT_EQ(target.get(2).real(), 4);
  target = source.value();
  EXPECT_EQ(target.real(), 4);
  EXPECT_EQ(target.get(2).real(), 4);
  EXPECT_TRUE(target.get(1).is_unassigned());
}

// Copies, moves and swaps made by C++ (containers, std::swap) carry the whole
// table, so the engine never loses an element; a plain `a = b` between two
// variables does not compile, since the game means only the plain value by it.
TEST(Var, CopiesMovesAndSwapsKeepEveryElement) {
  static_assert(std::is_copy_constructible_v<var> && std::is_nothrow_move_constructible_v<var>);
  static_assert(std::is_nothrow_move_assignable_v<var> && !std::is_copy_assignable_v<var>);
  const auto table = [](double plain, double third, double corner) {
    var made;
    made = variant(plain);
    made[3] = variant(third);
    made(2, 5) = variant(corner);
    return made;
  };
  const auto expect_table = [](const var& v, double plain, double third, double corner) {
    EXPECT_EQ(v.real(), plain);
    EXPECT_EQ(v.get(3).real(), third);
    EXPECT_EQ(v.get(2, 5).real(), corner);
  };
  var a = table(1, 13, 125), b = table(2, 23, 225);
  std::swap(a, b);
  expect_table(a, 2, 23, 225);
  expect_table(b, 1, 13, 125);

  const var copy(a);
  expect_table(copy, 2, 23, 225);
  expect_table(a, 2, 23, 225);
  a[3] = variant(0);  // the copy has its own elements
  EXPECT_EQ(copy.get(3).real(), 23);

  std::vector<var> held;
  for (int k = 0; k < 40; ++k) held.push_back(table(k, k + 10, k + 20));  // regrows
  held.erase(held.begin());
  std::vector<var> copied(held);
  for (int k = 0; k < 39; ++k) {
    expect_table(held[static_cast<std::size_t>(k)], k + 1, k + 11, k + 21);
    expect_table(copied[static_cast<std::size_t>(k)], k + 1, k + 11, k + 21);
  }
}

// An element keeps its place as others are written around it (a reference
// from one write outlives the next), and the table is walked in (i, j)
// order whatever order it was written in.
TEST(Var, ElementsKeepTheirPlacesAndTheirOrderAsTheTableGrows) {
  var table;
  std::vector<std::pair<int, int>> written;
  std::vector<variant*> places;
  for (int k = 0; k < 60; ++k) {
    const int i = (k * 7) % 5, j = (k * 11) % 13 + 1;  // scrambled, some twice
    variant& element = table(i, j);
    element = variant(100 * i + j);
    written.emplace_back(i, j);
    places.push_back(&element);
  }
  for (std::size_t k = 0; k < written.size(); ++k) {
    EXPECT_EQ(places[k], &table(written[k].first, written[k].second));
    EXPECT_EQ(table.get(written[k].first, written[k].second).real(),
              100 * written[k].first + written[k].second);
  }
  std::vector<std::pair<int, int>> walked;
  table.for_each_element([&](int i, int j, const variant&) { walked.emplace_back(i, j); });
  std::vector<std::pair<int, int>> expected = written;
  expected.emplace_back(0, 0);
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(walked, expected);
  EXPECT_TRUE(table.get(4, 14).is_unassigned());
  EXPECT_TRUE(table.get(1, 0).is_unassigned());
}

// Reads between writes give what was written and never-assigned elsewhere,
// whatever the table's shape: a full [row, direction] table, one with holes,
// a list filled from 0, and a few elements far apart.
TEST(Var, ReadsBetweenWritesSeeEveryElementOfAnyShape) {
  const std::vector<std::vector<std::pair<int, int>>> shapes = {
      {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}},
      {{2, 3}, {0, 1}, {1, 1}, {2, 0}, {1, 3}},
      {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}},
      {{0, 40}, {9, 2}, {3, 700}},
  };
  for (const auto& shape : shapes) {
    var table;
    std::map<std::pair<int, int>, double> written;
    for (const auto& [i, j] : shape) {
      table(i, j) = variant(10 * i + j + 1);
      written[{i, j}] = 10 * i + j + 1;
      for (int r = 0; r < 11; ++r)
        for (const int c : {0, 1, 2, 3, 4, 5, 6, 7, 40, 700, 701}) {
          if (r == 0 && c == 0) continue;
          const auto found = written.find({r, c});
          if (found == written.end())
            EXPECT_TRUE(table.get(r, c).is_unassigned()) << r << "," << c;
          else
            EXPECT_EQ(table.get(r, c).real(), found->second) << r << "," << c;
        }
    }
    // A write to an element already there is read back at once.
    const auto& [i, j] = shape.front();
    table(i, j) = variant(-5);
    EXPECT_EQ(table.get(i, j).real(), -5);
    const var copy(table);
    EXPECT_EQ(copy.get(i, j).real(), -5);
    EXPECT_EQ(copy.get(shape.back().first, shape.back().second).real(),
              table.get(shape.back().first, shape.back().second).real());
  }
}

TEST(Var, CompoundAssignmentOnNeverAssigned) {
  var count;
  count += variant(1);
  EXPECT_TRUE(count.is_unassigned());
  EXPECT_TRUE(count.value() > variant(255));
  count = variant(0);
  count += variant(1);
  EXPECT_FALSE(count.is_unassigned());
  EXPECT_EQ(count.real(), 1);
}

}  // namespace

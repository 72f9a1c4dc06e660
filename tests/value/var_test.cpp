/*
 * Pins how a script variable keeps its plain value and its indexed elements: both live in one
 * sparse table, where the plain value is element (0, 0) and reading an unwritten element gives an
 * unassigned value.
 */
#include <gtest/gtest.h>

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
  // Elements 3 and (2, 1) are written but element zero is not, so the variable itself still counts
  // as unassigned.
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

TEST(Var, AssigningAVariableCopiesItsPlainValue) {
  var source;
  source = variant(4);
  source[1] = variant(9);
  var target;
  // Only the plain 4 lands in element 2; the 9 in source[1] stays behind.
  target[2] = source;
  EXPECT_EQ(target.get(2).real(), 4);
  var copy;
  copy = source;
  EXPECT_EQ(copy.real(), 4);
  EXPECT_TRUE(copy.get(1).is_unassigned());
}

TEST(Var, CompoundAssignmentOnNeverAssigned) {
  var count;
  // Adding to an unassigned value leaves it unassigned, so a counter must be set to 0 first.
  count += variant(1);
  EXPECT_TRUE(count.is_unassigned());
  EXPECT_TRUE(count.value() > variant(255));
  count = variant(0);
  count += variant(1);
  EXPECT_FALSE(count.is_unassigned());
  EXPECT_EQ(count.real(), 1);
}

}  // namespace

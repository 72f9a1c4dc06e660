/*
 * Checks what a value does as a truth, in comparisons, in arithmetic and as text, across its three
 * kinds: number, string and never assigned. A never-assigned value carries a number as well as its
 * mark, so it counts as 0 in sums and text yet equals no number in a comparison. The tests share
 * only the constant `unset`, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/value/variant.h"

using engine::variant;

namespace {

const variant unset;

// The value is rounded first and is true only if the result is above zero: 0.5 goes to the even 0
// and is false, 0.6 goes to 1, and -3 is false though not zero. A string is false even when it
// spells a number.
TEST(Variant, TruthRoundsHalfToEven) {
  struct Case {
    double value;
    bool truth;
  } cases[] = {{0, false},  {0.5, false},  {0.6, true}, {1, true},    {1.5, true},
               {2.5, true}, {-0.4, false}, {-3, false}, {0.49, false}};
  for (const auto& c : cases) EXPECT_EQ(variant(c.value).truth(), c.truth) << c.value;
  EXPECT_FALSE(unset.truth());
  EXPECT_FALSE(variant("1").truth());
}

TEST(Variant, NeverAssignedComparesGreaterThanAnyNumber) {
  for (double n : {-1e300, -1.0, 0.0, 255.0, 1e300}) {
    variant number(n);
    EXPECT_TRUE(unset > number);
    EXPECT_TRUE(unset >= number);
    EXPECT_FALSE(unset < number);
    EXPECT_FALSE(unset <= number);
    EXPECT_FALSE(unset == number);
    EXPECT_TRUE(unset != number);
    // The same seen from the number's side.
    EXPECT_TRUE(number < unset);
    EXPECT_TRUE(number <= unset);
    EXPECT_FALSE(number > unset);
    EXPECT_FALSE(number >= unset);
    EXPECT_FALSE(number == unset);
  }
}

TEST(Variant, ComparesExactlyAndKindsDiffer) {
  // The sum is a hair above 0.3 in binary, so a comparison with a tolerance would fail here.
  EXPECT_TRUE(variant(0.1 + 0.2) != variant(0.3));
  EXPECT_TRUE(variant(2) == variant(2.0));
  EXPECT_TRUE(variant("a") == variant("a"));
  EXPECT_TRUE(variant("a") < variant("b"));
  EXPECT_FALSE(variant("0") == variant(0));
  EXPECT_TRUE(variant("0") != variant(0));
  // Between a string and a number neither < nor > holds, so a false < does not imply >=.
  EXPECT_FALSE(variant("0") < variant(1));
  EXPECT_FALSE(variant(1) > variant("0"));
}

TEST(Variant, CompoundKeepsNeverAssignedPlainOperatorDoesNot) {
  variant count;
  count += variant(1);
  EXPECT_TRUE(count.is_unassigned());
  EXPECT_EQ(count.real(), 1);
  EXPECT_TRUE(count > variant(255));  // still greater than any number
  // The number under the mark keeps counting: 0 + 1 - 3 gives -2.
  count -= variant(3);
  EXPECT_TRUE(count.is_unassigned());
  EXPECT_EQ(count.real(), -2);

  variant sum = unset + variant(1);
  EXPECT_TRUE(sum.is_real());
  EXPECT_EQ(sum.real(), 1);
  EXPECT_TRUE(sum == variant(1));
}

// The left string sets the result's kind, even when empty; a number on the right is dropped, not
// turned into digits.
TEST(Variant, StringPlusNumberAppendsNothing) {
  struct Case {
    variant a, b;
    const char* text;
  } cases[] = {
      {variant("spr_"), variant(12), "spr_"},
      {variant("spr_"), unset, "spr_"},
      {variant("spr_"), variant("body"), "spr_body"},
      {variant(""), variant(3.5), ""},
  };
  for (const auto& c : cases) {
    variant joined = c.a + c.b;
    EXPECT_TRUE(joined.is_string());
    EXPECT_EQ(joined.text(), c.text);
  }
  variant text("Units: ");
  text += variant(4);
  EXPECT_EQ(text.text(), "Units: ");
}

TEST(Variant, ToStringShortestGeneralForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0, "0"},           {1, "1"},       {-2.5, "-2.5"}, {1.0 / 3, "0.333333"},
               {100000, "100000"}, {1e6, "1e+06"}, {30, "30"},     {0.0001, "0.0001"}};
  for (const auto& c : cases) EXPECT_EQ(engine::toString(variant(c.value)), c.text);
  EXPECT_EQ(engine::toString(variant("abc")), "abc");
  EXPECT_EQ(engine::toString(unset), "0");
}

// Whole numbers take a short way; every text stays the one %g writes.
TEST(Variant, NumberTextIsPrintfGeneralFormEverywhere) {
  auto printf_g = [](double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return std::string(buffer);
  };
  // Edges of the short way: 999999.5 rounds up into exponent form, the neighbours of 999999 and 1
  // print as whole though they are not, and -0.0 keeps its sign.
  std::vector<double> values = {-0.0,
                                999999,
                                -999999,
                                1e6,
                                -1e6,
                                999999.5,
                                0.5,
                                -0.5,
                                1e-7,
                                std::nextafter(999999.0, 1e7),
                                std::nextafter(1.0, 2.0),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                2147483648.0};
  for (int k = -1000000; k <= 1000000; k += 7) values.push_back(k);
  // Comparing texts lets NaN match, which it never does as a number.
  for (const double v : values) EXPECT_EQ(engine::number_to_text(v), printf_g(v)) << v;
}

// Fractions drop toward zero, values beyond int's range stop at its ends, and NaN gives 0; a bare
// cast of those last two would be undefined.
TEST(Variant, WholeNumberConversionTruncatesSafely) {
  struct Case {
    double value;
    int whole;
  } cases[] = {{2.9, 2},
               {-2.9, -2},
               {0.5, 0},
               {std::nan(""), 0},
               {1e30, std::numeric_limits<int>::max()},
               {-1e30, std::numeric_limits<int>::min()},
               {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()}};
  for (const auto& c : cases) EXPECT_EQ(engine::to_int(c.value), c.whole) << c.value;
  EXPECT_EQ(variant("7").to_int(), 0);
}

}  // namespace

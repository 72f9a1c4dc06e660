// The command line of the scripted programs, read by the one option reader,
// and the reasons its error lines give.
#include "program/headless/options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace {

// Passes argument lists to parse_headless_options through parse(), which puts a program name in
// front as main() would receive it. Good lines are checked field by field, first the defaults and
// then the given values; bad lines come from a table that pairs the arguments with the exact
// reason expected in the problem string. The two limits are tested from both sides: the largest
// value is accepted here and one more is refused in the table.
std::optional<engine::HeadlessOptions> parse(std::vector<const char*> args, std::string& problem) {
  args.insert(args.begin(), "tamberlow-headless");
  return engine::parse_headless_options(static_cast<int>(args.size()), args.data(), problem);
}

TEST(HeadlessOptions, GoodLines) {
  std::string problem;
  const auto plain = parse({}, problem);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->steps, 60);
  // The optional fields must be empty when their option is absent, which tells "not given" apart
  // from a given zero or empty name.
  EXPECT_FALSE(plain->seed);
  EXPECT_FALSE(plain->trace);
  EXPECT_FALSE(plain->dump || plain->hash || plain->help);
  EXPECT_FALSE(plain->room);
  EXPECT_FALSE(plain->input);
  EXPECT_FALSE(plain->resources);
  const auto full =
      parse({"--steps", "6", "--seed", "42", "--trace", "--resources", "game", "--room", "rm_menu",
             "--input", "keys.txt", "--dump", "--hash", "--help"},
            problem);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->steps, 6);
  // Comparing an optional with a plain value also fails when the optional is empty, so no separate
  // check is needed.
  EXPECT_EQ(full->seed, 42u);
  EXPECT_TRUE(full->trace);
  EXPECT_EQ(full->resources, "game");
  EXPECT_EQ(full->room, "rm_menu");
  EXPECT_EQ(full->input, "keys.txt");
  EXPECT_TRUE(full->dump && full->hash && full->help);
  // 2^31 - 1 for the steps and 2^64 - 1 for the seed.
  const auto widest = parse({"--steps", "2147483647", "--seed", "18446744073709551615"}, problem);
  ASSERT_TRUE(widest) << problem;
  EXPECT_EQ(widest->steps, 2147483647);
  EXPECT_EQ(widest->seed, 18446744073709551615u);
  // An empty name is kept, to be refused by what it names.
  const auto empty = parse({"--room", ""}, problem);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->room, "");
}

struct BadLine {
  const char* name;
  std::vector<const char*> args;
  std::string problem;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

// The table below keeps only a pointer into this string, so it must be defined before the table
// and live as long as the tests.
const std::string big_number(100'000, '9');

// Text that is not all digits, such as "6x", "+6" or an empty value, gets another reason than a
// number that is too large. In "--steps 3 4" the 3 is taken as the value, so the 4 stands where an
// option is expected and is named as unknown. An option without a value is reported even after a
// good pair, as with "--steps 3 --room". Rejected words are quoted, escaped and cut after 60
// bytes.
const BadLine bad_lines[] = {
    {"steps without a value", {"--steps"}, "--steps needs a value (see --help)"},
    {"room without a value", {"--steps", "3", "--room"}, "--room needs a value (see --help)"},
    {"input without a value", {"--input"}, "--input needs a value (see --help)"},
    {"resources without a value", {"--resources"}, "--resources needs a value (see --help)"},
    {"negative steps", {"--steps", "-1"}, "--steps needs a whole number of 0 or more, not \"-1\""},
    {"steps with letters",
     {"--steps", "6x"},
     "--steps needs a whole number of 0 or more, not \"6x\""},
    {"steps with a sign",
     {"--steps", "+6"},
     "--steps needs a whole number of 0 or more, not \"+6\""},
    {"empty steps", {"--steps", ""}, "--steps needs a whole number of 0 or more, not \"\""},
    {"steps one past the largest",
     {"--steps", "2147483648"},
     "--steps \"2147483648\" is too large; the largest allowed is 2147483647"},
    {"steps far past the largest",
     {"--steps", "99999999999"},
     "--steps \"99999999999\" is too large; the largest allowed is 2147483647"},
    {"negative seed", {"--seed", "-3"}, "--seed needs a whole number of 0 or more, not \"-3\""},
    {"seed one past the largest",
     {"--seed", "18446744073709551616"},
     "--seed \"18446744073709551616\" is too large; the largest allowed is 18446744073709551615"},
    {"a huge number",
     {"--steps", big_number.c_str()},
     "--steps \"" + std::string(60, '9') +
         "\"... (100000 bytes) is too large; the largest allowed is 2147483647"},
    {"unknown option", {"--fast"}, "unknown option \"--fast\" (see --help)"},
    {"unknown binary option",
     {"\x7f"
      "ELF\x02\x01\x01"},
     "unknown option \"\\x7fELF\\x02\\x01\\x01\" (see --help)"},
    {"a value taken for an option", {"--steps", "3", "4"}, "unknown option \"4\" (see --help)"},
};

class HeadlessOptionsBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(HeadlessOptionsBadLine, IsRefusedWithItsReason) {
  std::string problem;
  EXPECT_FALSE(parse(GetParam().args, problem));
  EXPECT_EQ(problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessOptionsBadLine, testing::ValuesIn(bad_lines),
                         test_support::case_name);

}  // namespace

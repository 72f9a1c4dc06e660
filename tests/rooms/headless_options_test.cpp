/*
 * Runs parse_headless_options on argument lists built in memory, without starting the program.
 * Good lists must give an options value holding the defaults or the values passed; bad ones must
 * give an empty result and a text in problem. Both tests go through one helper, which supplies the
 * program name.
 */
#include "program/headless/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The list is taken by value because the program's name is put in front, where argv[0] stands;
// tests pass only what follows it.
std::optional<engine::HeadlessOptions> parse(std::vector<const char*> args, std::string& problem) {
  args.insert(args.begin(), "tamberlow-headless");
  return engine::parse_headless_options(static_cast<int>(args.size()), args.data(), problem);
}

TEST(HeadlessOptions, GoodLines) {
  std::string problem;
  const auto plain = parse({}, problem);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->steps, 60);
  // The seed is an optional, so "not given" stays distinct from a seed of 0.
  EXPECT_FALSE(plain->seed);
  EXPECT_FALSE(plain->trace);
  EXPECT_FALSE(plain->dump || plain->hash || plain->help);
  EXPECT_EQ(plain->room, "");
  EXPECT_EQ(plain->input, "");
  const auto full =
      parse({"--steps", "6", "--seed", "42", "--trace", "--resources", "game", "--room", "rm_menu",
             "--input", "keys.txt", "--dump", "--hash", "--help"},
            problem);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->steps, 6);
  EXPECT_EQ(full->seed, 42u);
  EXPECT_TRUE(full->trace);
  EXPECT_EQ(full->resources, "game");
  EXPECT_EQ(full->room, "rm_menu");
  EXPECT_EQ(full->input, "keys.txt");
  EXPECT_TRUE(full->dump && full->hash && full->help);
}

// The cases cover a missing value, a negative number, trailing letters, a number too large for int
// and an unknown option.
TEST(HeadlessOptions, BadLinesAreExplained) {
  const std::vector<std::vector<const char*>> bad = {
      {"--steps"},      {"--steps", "-1"}, {"--steps", "6x"}, {"--steps", "99999999999"},
      {"--seed", "-3"}, {"--fast"},        {"--resources"},   {"--room"},
      {"--input"},
  };
  for (const auto& line : bad) {
    // A fresh string for each case, so a text left by the one before cannot pass for an
    // explanation.
    std::string problem;
    EXPECT_FALSE(parse(line, problem)) << line[0];
    EXPECT_FALSE(problem.empty()) << line[0];
  }
}

}  // namespace

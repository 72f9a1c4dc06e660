// The headless program itself: quiet unless asked, the menu from step 6, its
// options for scripted runs, and every room running for half a minute.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "levels/room_tables.h"
#include "levels/rooms/room_ids.h"
#include "levels/rooms/room_settings.h"
#include "tests/support/command_output.h"

namespace {

test_support::CommandOutput run(const std::string& arguments) {
  return test_support::run_command(std::string(TAMBERLOW_HEADLESS) + " " + arguments);
}

TEST(HeadlessProgram, QuietRunEndsWell) {
  const auto quiet = run("--steps 40 --seed 7");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.output, "");
}

TEST(HeadlessProgram, TraceShowsTheMenuFromStepSix) {
  const auto traced = run("--steps 7 --seed 7 --trace");
  EXPECT_EQ(traced.status, 0);
  EXPECT_EQ(traced.output,
            "step 1 room 7 instances 3\n"
            "step 2 room 7 instances 3\n"
            "step 3 room 7 instances 3\n"
            "step 4 room 7 instances 3\n"
            "step 5 room 7 instances 3\n"
            "step 6 room 3 instances 2\n"
            "step 7 room 3 instances 2\n");
}

// getline drops the newlines and adds no empty last line: "a\nb\n" gives two lines, and an empty
// text gives none.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(HeadlessProgram, HelpListsEveryOption) {
  const auto help = run("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--steps N", "--seed N", "--resources FILE", "--room NAME",
                             "--input FILE", "--trace", "--dump", "--hash", "--help"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

// The dump has one line for each instance and then the room's line, hence the + 1 below. The count
// is an ASSERT because front() and back() need a line to exist.
TEST(HeadlessProgram, DumpListsTheRoomEnteredByName) {
  const auto dump = run("--room rm_chp1_2 --steps 3 --seed 1 --dump");
  ASSERT_EQ(dump.status, 0) << dump.output;
  const auto lines = lines_of(dump.output);
  ASSERT_EQ(static_cast<int>(lines.size()),
            engine::room_tables(engine::rm_chp1_2).instance_count + 1);
  EXPECT_EQ(lines.back(), "room rm_chp1_2 step 3");
  // rfind with position 0 looks only at the start of the line, so it tests for a prefix.
  EXPECT_EQ(lines.front().rfind("100001 obj_player x=768 y=1536 ", 0), 0u) << lines.front();
  // The spaces on both sides make it match the whole field; mana_current=5000 would not pass.
  EXPECT_NE(lines.front().find(" mana_current=500 "), std::string::npos) << lines.front();
  long previous = 0;
  // The loop leaves out the last line, which begins with "room" and would make stol throw. On the
  // others stol reads the id and stops at the space. Strictly greater also rules out an id listed
  // twice.
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const long id = std::stol(lines[k]);
    EXPECT_GT(id, previous) << lines[k];
    previous = id;
  }
}

TEST(HeadlessProgram, DumpShowsOnlyAssignedLocals) {
  // Before the first step: rm_init's three controllers; only the character
  // maker's game-start event has assigned locals yet.
  const auto dump = run("--steps 0 --dump");
  EXPECT_EQ(dump.status, 0);
  EXPECT_EQ(dump.output,
            "100719 obj_initializer x=32 y=32\n"
            "100720 obj_character_maker x=64 y=32 a=193 sprite_max=192\n"
            "102090 obj_room_init x=32 y=96\n"
            "room rm_init step 0\n");
}

TEST(HeadlessProgram, HashComparesRuns) {
  const auto first = run("--steps 5 --seed 9 --hash");
  EXPECT_EQ(first.status, 0);
  // "state " is 6 characters, followed by 16 digits and a newline, 23 in all.
  ASSERT_EQ(first.output.size(), std::string("state 0123456789abcdef\n").size()) << first.output;
  // From position 6 on, the first character that is not a lower-case hex digit must be the final
  // newline.
  EXPECT_EQ(first.output.find_first_not_of("0123456789abcdef", 6), first.output.size() - 1);
  EXPECT_EQ(run("--steps 5 --seed 9 --hash").output, first.output);
  EXPECT_NE(run("--steps 6 --seed 9 --hash").output, first.output);  // the menu room
  // With a dump, the hash comes last.
  const auto both = lines_of(run("--steps 5 --seed 9 --dump --hash").output);
  ASSERT_FALSE(both.empty());
  // lines_of took the newline off, so it is put back for the comparison.
  EXPECT_EQ(both.back() + "\n", first.output);
}

TEST(HeadlessProgram, EveryRoomRunsNineHundredSteps) {
  // The rooms come from the table itself, so a room added there is played here too.
  for (const engine::RoomSettings& room : engine::room_settings_table) {
    const auto played = run("--seed 1 --steps 900 --room " + std::string(room.name));
    EXPECT_EQ(played.status, 0) << room.name << ": " << played.output;
    // No report was asked for, so any output is a complaint from the room and fails the case.
    EXPECT_EQ(played.output, "") << room.name;
  }
}

}  // namespace

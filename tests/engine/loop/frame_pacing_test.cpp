#include "engine/loop/frame_pacing.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/loop/scripted_platform.h"
#include "tests/support/case_name.h"

namespace {

// One wait: how long the step took before it, and the sleep expected.
struct PacedStep {
  std::int64_t work;
  std::int64_t sleep;
};

struct PacingCase {
  const char* name;
  double speed;
  std::vector<PacedStep> steps;
};

const PacingCase pacing_cases[] = {
    // 1,000,000 / 30 - 1,000 = 32,333 microseconds from the previous wait's end.
    {"light steps sleep the rest", 30, {{0, 0}, {5'000, 27'333}, {32'000, 333}, {0, 32'333}}},
    {"a step that took the whole period does not sleep", 30, {{0, 0}, {32'333, 0}, {40'000, 0}}},
    {"a period shorter than one microsecond does not sleep", 1000, {{0, 0}, {0, 0}}},
    {"a period above 999,999 microseconds does not sleep", 0.5, {{0, 0}, {0, 0}}},
    {"no speed never sleeps", 0, {{0, 0}, {10, 0}}},
};

void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

class Pacing : public testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, SleepsFromTheEndOfThePreviousWait) {
  tamberlow_test::ScriptedPlatform p;
  engine::FramePacer pacer;
  for (const PacedStep& s : GetParam().steps) {
    p.now += s.work;
    std::int64_t before = p.now;
    pacer.wait(p, GetParam().speed);
    EXPECT_EQ(p.now - before, s.sleep) << "after " << s.work << " us of work";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Pacing, testing::ValuesIn(pacing_cases), test_support::case_name);

TEST(Pacing, FrameRateComesFromTheLastTenWaitEnds) {
  tamberlow_test::ScriptedPlatform p;
  engine::FramePacer pacer;
  pacer.wait(p, 30);
  EXPECT_EQ(pacer.frame_rate(), 0) << "one wait end gives no rate";
  // Paced steps: 32,333 us apart, about 30.9 a second.
  for (int i = 0; i < 9; ++i) pacer.wait(p, 30);
  EXPECT_EQ(pacer.frame_rate(), 31);
  // Slow steps of 100 ms: once ten of them are the last ten ends, 10 a second.
  for (int i = 0; i < 9; ++i) {
    p.now += 100'000;
    pacer.wait(p, 30);
    if (i < 8) {
      EXPECT_GT(pacer.frame_rate(), 10) << "older fast ends still count at " << i;
    }
  }
  EXPECT_EQ(pacer.frame_rate(), 10);
}

}  // namespace

/*
 * Checks the wording of an error line and the two ways a report can end. A fatal one exits the
 * process, so it is run as a death test; any other prints its line, calls the abort hook and
 * returns.
 */
#include "engine/loop/error_report.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorReport, LineNamesTheSubject) {
  EXPECT_EQ(engine::error_line({-5, -5},
                               "Resource data does not match up with game metrics. "
                               "Unable to improvise."),
            "ERROR in some action of some event for object -5, instance id -5: Resource data does "
            "not match up with game metrics. Unable to improvise.");
  EXPECT_EQ(engine::error_line({12, 100042}, "x"),
            "ERROR in some action of some event for object 12, instance id 100042: x");
}

TEST(ErrorReportDeathTest, FatalErrorExitsWithStatusOne) {
  EXPECT_EXIT(engine::report_error("broken", true), testing::ExitedWithCode(1), "");
}

int aborts = 0;

TEST(ErrorReport, OtherErrorsCallTheAbortHookAndReturn) {
  engine::set_error_abort_hook([] { ++aborts; });
  testing::internal::CaptureStdout();
  engine::report_error("odd value");
  std::string out = testing::internal::GetCapturedStdout();
  // Unset before the checks, so that later reports do not reach this test's counter.
  engine::set_error_abort_hook(nullptr);
  EXPECT_EQ(aborts, 1);
  EXPECT_EQ(out, "ERROR in some action of some event for object -5, instance id -5: odd value\n");
}

}  // namespace

// Runs a program on a given X display, a Windows one under Wine, collecting
// its standard output line by line, and waits for its exit status.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace wine_test {

class ProgramRun {
 public:
  // Under Wine with the given prefix; with an empty prefix, the program runs
  // directly (a Linux program).
  ProgramRun(const std::string& exe, const std::string& prefix, const std::string& display,
             const std::vector<std::string>& arguments = {});
  // Kills the program if it still runs, then the prefix's wine server.
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  std::vector<std::string> lines();
  // Waits until some output line equals `line`.
  bool wait_for_line(const std::string& line, std::chrono::milliseconds timeout);
  // The exit status, or nothing when the program still runs at the timeout.
  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);

 private:
  void read_output(int fd);

  std::string prefix_;
  pid_t child_ = -1;
  std::optional<int> status_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::thread reader_;
};

}  // namespace wine_test

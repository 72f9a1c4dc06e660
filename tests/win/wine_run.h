// Runs a Windows program under Wine on a given X display, collecting its
// standard output line by line, and waits for its exit status.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace tamberlow_test {

class WineRun {
 public:
  WineRun(const std::string& exe, const std::string& prefix, const std::string& display);
  // Kills the program if it still runs, then the prefix's wine server.
  ~WineRun();
  WineRun(const WineRun&) = delete;
  WineRun& operator=(const WineRun&) = delete;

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

}  // namespace tamberlow_test

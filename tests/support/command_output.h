// Runs a shell command to its end and keeps what it printed (standard output
// and error together) and its exit status.
#pragma once

#include <string>

namespace test_support {

struct CommandOutput {
  std::string output;
  int status = -1;  // -1: it did not exit normally
};

CommandOutput run_command(const std::string& command);

}  // namespace test_support

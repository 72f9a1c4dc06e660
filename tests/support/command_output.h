// Runs a shell command to its end and keeps what it printed and its exit
// status: standard output and error together, or each on its own.
#pragma once

#include <string>

namespace test_support {

struct CommandOutput {
  std::string output;  // standard output, with standard error unless kept apart
  std::string errors;  // standard error, when kept apart
  int status = -1;     // -1: it did not exit normally
};

CommandOutput run_command(const std::string& command);
CommandOutput run_command_apart(const std::string& command);

}  // namespace test_support

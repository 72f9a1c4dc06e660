#include "tests/support/command_output.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace test_support {

namespace {

CommandOutput run_piped(const std::string& command) {
  CommandOutput result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.output.append(buffer, n);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

}  // namespace

CommandOutput run_command(const std::string& command) { return run_piped(command + " 2>&1"); }

CommandOutput run_command_apart(const std::string& command) {
  char path[] = "/tmp/tamberlow_errors_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  close(fd);
  // A group, so a redirection the command itself ends with still applies.
  CommandOutput result = run_piped("{ " + command + "; } 2>" + path);
  std::ifstream errors(path);
  result.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
  std::remove(path);
  return result;
}

}  // namespace test_support

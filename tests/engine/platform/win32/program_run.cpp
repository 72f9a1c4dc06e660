/*
 * Starts a program in a child process and sends its standard output through a pipe to a reader
 * thread, which splits it into lines. The waiting methods poll: one looks through the lines
 * gathered so far under the mutex, the other asks for the child's status and keeps it. The
 * destructor depends on that stored status to know whether there is still a process to kill.
 */
#include "tests/engine/platform/win32/program_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace wine_test {
namespace {

void set_wine_environment(const std::string& prefix, const std::string& display) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("WINEPREFIX", prefix.c_str(), 1);
  setenv("WINEDEBUG", "-all", 1);
  setenv("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d", 1);
}

}  // namespace

ProgramRun::ProgramRun(const std::string& exe, const std::string& prefix,
                       const std::string& display, const std::vector<std::string>& arguments)
    : prefix_(prefix) {
  // The argument vector is built before the fork: the child only execs.
  std::vector<std::string> words;
  if (!prefix.empty()) words.push_back("wine");
  words.push_back(exe);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  child_ = fork();
  if (child_ == 0) {
    // A process group of its own lets the destructor kill the program together with the processes
    // it started.
    setpgid(0, 0);
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    freopen("/dev/null", "w", stderr);
    if (prefix.empty()) {
      setenv("DISPLAY", display.c_str(), 1);
      execv(argv[0], argv.data());
    } else {
      set_wine_environment(prefix, display);
      execvp("wine", argv.data());
    }
    // Reached only when exec failed. _exit skips the parent's exit handlers and buffered output,
    // which the fork copied.
    _exit(127);
  }
  // The reader sees the end of the output only once every write end is closed, this one included.
  close(out[1]);
  reader_ = std::thread([this, fd = out[0]] { read_output(fd); });
}

ProgramRun::~ProgramRun() {
  if (!status_ && child_ > 0) {
    kill(-child_, SIGKILL);
    int status = 0;
    waitpid(child_, &status, 0);
  }
  // The server would linger a few seconds and keep this display's windows;
  // stop it so the next test starts clean.
  const pid_t server = prefix_.empty() ? -1 : fork();
  if (server == 0) {
    set_wine_environment(prefix_, "");
    execlp("wineserver", "wineserver", "-k", static_cast<char*>(nullptr));
    _exit(127);
  }
  if (server > 0) {
    int status = 0;
    waitpid(server, &status, 0);
  }
  // Joined last, because the reader blocks until the processes holding the pipe are gone.
  if (reader_.joinable()) reader_.join();
}

// Owns fd and closes it at the end. A carriage return before the newline is dropped, and text
// after the last newline is not stored.
void ProgramRun::read_output(int fd) {
  std::string line;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
        line.clear();
      } else {
        line += buffer[i];
      }
    }
  }
  close(fd);
}

std::vector<std::string> ProgramRun::lines() {
  std::lock_guard lock(mutex_);
  return lines_;
}

// Lines printed before the call count too, and they are looked at once even with a zero timeout.
bool ProgramRun::wait_for_line(const std::string& line, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  do {
    for (const auto& l : lines())
      if (l == line) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

std::optional<int> ProgramRun::wait_for_exit(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // A child can be reaped only once, so later calls answer from status_. Death by a signal is
  // given as 128 plus its number: SIGKILL, 9, gives 137.
  while (!status_) {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

}  // namespace wine_test

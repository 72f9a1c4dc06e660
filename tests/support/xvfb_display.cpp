/*
 * Forks a child that becomes Xvfb and reads its display number back through a pipe. Each failure
 * leaves a message and an empty name, so ok() stays false.
 */
#include "tests/support/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tamberlow_test {

XvfbDisplay::XvfbDisplay(int width, int height) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    failure_ = "pipe failed";
    return;
  }
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_t pid = fork();
  if (pid == 0) {
    close(pipe_fds[0]);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    std::string fd = std::to_string(pipe_fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", "-noreset", "+extension", "GLX", static_cast<char*>(nullptr));
    // Reached only if execlp fails; _exit skips the exit handlers inherited from the parent.
    _exit(127);
  }
  // Unless the parent drops its write end, read would never see end of file when the child dies.
  close(pipe_fds[1]);
  if (pid < 0) {
    close(pipe_fds[0]);
    failure_ = "fork failed";
    return;
  }
  pid_ = pid;

  // The server writes its display number and a newline once it is ready.
  std::string number;
  for (;;) {
    pollfd p{pipe_fds[0], POLLIN, 0};
    // The 20 s limit starts again for each byte.
    if (poll(&p, 1, 20000) <= 0) {
      failure_ = "Xvfb did not report a display within 20 s";
      break;
    }
    char c;
    if (read(pipe_fds[0], &c, 1) != 1) {
      failure_ = "Xvfb ended before reporting a display (is it installed?)";
      break;
    }
    if (c == '\n') break;
    number += c;
  }
  close(pipe_fds[0]);
  if (!failure_.empty() || number.empty()) {
    if (failure_.empty()) failure_ = "Xvfb reported no display";
    // pid_ stays set here, so the destructor still stops the child.
    return;
  }
  // Reading "99" and a newline gives ":99".
  name_ = ":" + number;
  setenv("DISPLAY", name_.c_str(), 1);
}

XvfbDisplay::~XvfbDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace tamberlow_test

#include "tests/support/child_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace test_support {

namespace {

long peak_resident_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

long address_space_bytes() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

}  // namespace

ChildRun in_child(const std::function<std::string()>& work, std::optional<long> headroom_bytes) {
  ChildRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    const long before = peak_resident_kb();
    if (headroom_bytes) {
      const rlim_t limit = static_cast<rlim_t>(address_space_bytes() + *headroom_bytes);
      const rlimit tight{limit, limit};
      setrlimit(RLIMIT_AS, &tight);
    }
    const std::string said = work();
    const std::string text = std::to_string((peak_resident_kb() - before) / 1024) + "\n" + said;
    if (write(out[1], text.data(), text.size()) < 0) _exit(3);
    _exit(0);
  }
  close(out[1]);
  char buffer[4096];
  std::string text;
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exited = WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : -1;
  const auto line = text.find('\n');
  if (line != std::string::npos) {
    run.peak_growth_mb = std::stol(text.substr(0, line));
    run.output = text.substr(line + 1);
  }
  return run;
}

}  // namespace test_support

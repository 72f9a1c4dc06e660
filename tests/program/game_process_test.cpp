// The packed game as its own process under Xvfb: it opens its window, which
// names the program and its process, reads its own resource block, keeps
// presenting frames, and exits with status 0 when the window is closed, also
// when its block is missing or damaged (after a clear error line).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>

#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/x11/x11_synthetic.h"
#include "engine/resources/block_format.h"
#include "tests/support/block_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/command_output.h"
#include "tests/support/xvfb_display.h"

namespace {

using tamberlow_test::block_start;
using tamberlow_test::Bytes;
using tamberlow_test::record_start;

struct ProcessRun {
  pid_t pid = -1;
  bool window_opened = false;
  engine::x11::TopWindow window;  // as a window manager reads it
  int frames = 0;                 // of those waited for, how many came
  int drawing_threads = 0;        // Mesa's software renderer's, while it ran
  bool running_at_close = false;  // when the close request was sent
  bool exited = false;
  int status = -1;
  std::string output;
};

constexpr int frames_to_wait_for = 3;

// The threads of a process that llvmpipe named its own ("llvmpipe-N").
int llvmpipe_threads(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return 0;
  int count = 0;
  while (const dirent* entry = readdir(dir)) {
    std::string name;
    std::getline(std::ifstream(tasks + "/" + entry->d_name + "/comm"), name);
    if (name.rfind("llvmpipe", 0) == 0) ++count;
  }
  closedir(dir);
  return count;
}

// A client message by its type and first datum, both atom names.
struct ClientMessage {
  const char* type;
  const char* datum;
};

// Starts the program (with LP_NUM_THREADS set as given, or unset), waits for
// its window, sends it `first` when given, waits for a few frames, closes it
// like a window manager and collects its exit status and standard output.
ProcessRun run_and_close(const std::string& program,
                         const std::optional<std::string>& lp_num_threads = std::nullopt,
                         const std::optional<ClientMessage>& first = std::nullopt) {
  ProcessRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    if (lp_num_threads)
      setenv("LP_NUM_THREADS", lp_num_threads->c_str(), 1);
    else
      unsetenv("LP_NUM_THREADS");
    close(out[0]);
    close(out[1]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  auto collect = [&] {
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
      run.output.append(buffer, static_cast<std::size_t>(n));
  };
  run.pid = pid;
  for (int waited = 0; waited < 10000 && !run.window_opened; waited += 20) {
    collect();
    auto windows = engine::x11::top_windows();
    run.window_opened = !windows.empty();
    if (run.window_opened)
      run.window = windows[0];
    else
      usleep(20'000);
  }
  if (first && run.window_opened)
    engine::x11::send_client_message_to_top_windows(first->type, first->datum);
  // Steps run: each presents a frame over whatever the window showed.
  for (int frame = 0; frame < frames_to_wait_for && run.window_opened; ++frame)
    run.frames += engine::x11::wait_for_next_frame(run.window.id, 5000);
  run.drawing_threads = llvmpipe_threads(pid);
  int status = 0;
  run.running_at_close = waitpid(pid, &status, WNOHANG) == 0;
  engine::x11::request_close_of_top_windows();
  for (int waited = 0; waited < 10000; waited += 20) {
    collect();
    if (waitpid(pid, &status, WNOHANG) == pid) {
      run.exited = true;
      break;
    }
    usleep(20'000);
  }
  if (!run.exited) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  collect();
  close(out[0]);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct ProgramCase {
  const char* name;
  // Makes the program file to run from the packed game's bytes; empty for
  // the packed game itself.
  std::function<Bytes(const Bytes&)> make;
  const char* message;  // a piece of the expected error line; "" for none
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

const ProgramCase cases[] = {
    {"packed game", nullptr, ""},
    {"no block", [](const Bytes& p) { return Bytes(p.begin(), p.begin() + block_start(p)); },
     "no \"res0\" trailer"},
    {"block cut in half",
     [](const Bytes& p) {
       std::size_t start = block_start(p), end = p.size() - engine::block::trailer_size;
       Bytes cut(p.begin(), p.begin() + static_cast<long>(start + (end - start) / 2));
       cut.insert(cut.end(), p.end() - static_cast<long>(engine::block::trailer_size), p.end());
       return cut;
     },
     "cut short"},
    {"damaged table",
     [](const Bytes& p) {
       Bytes damaged = p;
       damaged[block_start(p) + engine::block::header_size + 5] ^= 0x10;
       return damaged;
     },
     "ERROR in some action of some event for object -5, instance id -5: the resource block's "
     "table is damaged; no pictures or fonts were loaded"},
    {"damaged pictures",
     [](const Bytes& p) {
       Bytes damaged = p;
       std::size_t start = record_start(p, 0);
       for (std::size_t i = start + 200; i < start + 20000 && i < p.size() - 16; i += 97)
         damaged[i] ^= 0xa5;
       return damaged;
     },
     "ERROR in some action of some event for object -5, instance id -5: sprite record 1 is "
     "damaged (its check fails); skipped"},
};

class GameProcess : public testing::TestWithParam<ProgramCase> {};

TEST_P(GameProcess, OpensItsWindowAndExitsZeroWhenClosed) {
  tamberlow_test::XvfbDisplay display;
  ASSERT_TRUE(display.ok()) << display.failure();
  const ProgramCase& c = GetParam();
  std::string program = TAMBERLOW_PACKED_GAME;
  if (c.make) {
    program = testing::TempDir() + "tamberlow_case_" + std::to_string(getpid());
    Bytes bytes = c.make(tamberlow_test::file_image(TAMBERLOW_PACKED_GAME));
    std::ofstream(program, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    chmod(program.c_str(), 0755);
  }
  ProcessRun run = run_and_close(program);
  if (c.make) unlink(program.c_str());
  ASSERT_TRUE(run.window_opened) << run.output;
  EXPECT_EQ(run.window.instance, "tamberlow");
  EXPECT_EQ(run.window.class_name, "Tamberlow");
  EXPECT_EQ(run.window.pid, static_cast<long>(run.pid));
  EXPECT_EQ(run.window.name, "");
  EXPECT_EQ(run.frames, frames_to_wait_for) << "the game stopped presenting frames\n" << run.output;
  EXPECT_TRUE(run.exited) << "still running after the close request";
  EXPECT_EQ(run.status, 0) << run.output;
  if (*c.message) {
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  } else {
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameProcess, testing::ValuesIn(cases), test_support::case_name);

// Under software GL the game keeps to one drawing thread unless the player
// asked for a number (an empty setting asks for none).
TEST(GameProcessThreads, OneSoftwareDrawingThreadUnlessThePlayerSetsTheCount) {
  tamberlow_test::XvfbDisplay display;
  ASSERT_TRUE(display.ok()) << display.failure();
  const struct {
    std::optional<std::string> setting;
    int threads;
  } cases[] = {{std::nullopt, 1}, {"", 1}, {"3", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting.value_or("unset"));
    ProcessRun run = run_and_close(TAMBERLOW_PACKED_GAME, c.setting);
    ASSERT_EQ(run.frames, frames_to_wait_for) << run.output;
    EXPECT_EQ(run.drawing_threads, c.threads);
    EXPECT_EQ(run.status, 0) << run.output;
  }
}

// A client message of another type that carries the close atom, or another
// protocol, leaves the game running; only the window manager's close
// request ends it.
TEST(GameProcessMessages, OnlyTheCloseRequestEndsTheGame) {
  tamberlow_test::XvfbDisplay display;
  ASSERT_TRUE(display.ok()) << display.failure();
  for (const ClientMessage message : {ClientMessage{"_TAMBERLOW_NOTE", "WM_DELETE_WINDOW"},
                                      ClientMessage{"WM_PROTOCOLS", "WM_TAKE_FOCUS"}}) {
    SCOPED_TRACE(std::string(message.type) + " " + message.datum);
    ProcessRun run = run_and_close(TAMBERLOW_PACKED_GAME, std::nullopt, message);
    ASSERT_TRUE(run.window_opened) << run.output;
    EXPECT_EQ(run.frames, frames_to_wait_for) << run.output;
    EXPECT_TRUE(run.running_at_close);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << run.output;
  }
}

struct DisplayCase {
  const char* name;
  const char* environment;  // for env(1)
  const char* line;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

const DisplayCase display_cases[] = {
    {"no server", "DISPLAY=:12345", "engine: cannot connect to the X display \":12345\"\n"},
    {"no display set", "-u DISPLAY",
     "engine: cannot connect to the X display (DISPLAY is not set)\n"},
};

class GameDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(GameDisplay, ThatCannotBeOpenedIsNamedAndTheGameEndsWithStatusOne) {
  const auto run = test_support::run_command(std::string("env ") + GetParam().environment + " " +
                                             TAMBERLOW_PACKED_GAME);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output.substr(0, std::string(GetParam().line).size()), GetParam().line)
      << run.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, GameDisplay, testing::ValuesIn(display_cases),
                         test_support::case_name);

}  // namespace

// The Windows game under Wine against the Linux game under Xvfb: both run
// the same rooms on the same Mesa, so at every stage (the title screen after
// start-up, then with Space and with Down held) the Windows window must show
// the picture the Linux window shows; around the menus' parchment it shows
// the menu room's tiles as the map compiler's preview of that room has them;
// each key moves the menus on in both games; and closing the window ends it
// with status 0. The Windows game runs from a folder whose name is not plain
// ASCII, as a player's folder may be, so the pictures also show that it
// finds its own resource block there. Each game runs once for all cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/platform/win32/picture_checks.h"
#include "tests/engine/platform/win32/png_picture.h"
#include "tests/engine/platform/win32/program_run.h"
#include "tests/engine/platform/win32/wine_test_paths.h"
#include "tests/engine/platform/win32/x_display.h"

using namespace std::chrono_literals;

namespace {

struct Stage {
  const char* name;
  unsigned long keysym;  // held while the picture is taken; 0 for none
};

// The title screen, then Space (opens the main menu), then Down (selects
// its second item).
const Stage stages[] = {{"menu", 0}, {"space", 0x20}, {"down", 0xff54}};
constexpr size_t stage_count = std::size(stages);

struct GameRun {
  std::vector<wine_test::Picture> pictures;  // one per stage
  std::optional<int> status;
};

GameRun run_game(const std::string& exe, const std::string& prefix, const std::string& window_class,
                 const std::string& name) {
  wine_test::XDisplay x;
  wine_test::ProgramRun run(exe, prefix, x.name());
  GameRun out;
  auto window = x.wait_for_window(window_class, 60s);
  if (!window) {
    ADD_FAILURE() << name << ": no window appeared";
    return out;
  }
  EXPECT_EQ(window->width, 500) << name;
  EXPECT_EQ(window->height, 500) << name;
  x.move_pointer(window->x + 480, window->y + 480);
  for (const Stage& s : stages) {
    if (s.keysym) x.key(s.keysym, true);
    out.pictures.push_back(wine_test::settled_picture(x, *window));
    if (s.keysym) x.key(s.keysym, false);
    out.pictures.back().write_ppm(name + "_" + s.name + ".ppm");
  }
  x.request_close(*window);
  out.status = run.wait_for_exit(15s);
  return out;
}

class WineGame : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::filesystem::path folder = std::filesystem::current_path() / "T\u00e4mberlow Spiel";
    std::filesystem::create_directories(folder);
    const auto exe = folder / "tamberlow-win.exe";
    std::filesystem::copy_file(wine_test::game_exe, exe,
                               std::filesystem::copy_options::overwrite_existing);
    windows_ = run_game(exe.string(), wine_test::wine_prefix, "tamberlow-win.exe", "windows");
    linux_ = run_game(wine_test::linux_game_exe, "", "", "linux");
  }
  static GameRun windows_, linux_;
};

GameRun WineGame::windows_, WineGame::linux_;

}  // namespace

TEST_F(WineGame, ShowsWhatTheLinuxGameShowsAndClosesWithStatusZero) {
  EXPECT_EQ(windows_.status, std::optional<int>(0));
  ASSERT_EQ(windows_.pictures.size(), stage_count);

  // The menu room's tiles show around the parchment; a picture of anything
  // else matches a grass map there in next to no pixels.
  const auto preview = wine_test::read_png(wine_test::menu_preview, 500, 500);
  ASSERT_TRUE(preview) << "cannot read " << wine_test::menu_preview;
  EXPECT_GT(wine_test::band_sameness(windows_.pictures.front(), *preview), 0.5)
      << "the menu room's tiles are not where the map puts them";

  ASSERT_EQ(linux_.pictures.size(), stage_count);
  for (size_t i = 0; i < stage_count; ++i)
    EXPECT_LT(wine_test::difference(windows_.pictures[i], linux_.pictures[i]), 0.002)
        << "the Windows picture differs from the Linux one at stage " << stages[i].name;
}

// Space opens the main menu over the title, Down moves its highlight: each
// stage's picture differs from the one before, in both games (and the case
// above has them alike at every stage).
TEST_F(WineGame, EachKeyMovesTheMenusOnAsInTheLinuxGame) {
  ASSERT_EQ(windows_.pictures.size(), stage_count);
  ASSERT_EQ(linux_.pictures.size(), stage_count);
  for (size_t i = 1; i < stage_count; ++i) {
    EXPECT_GT(wine_test::difference(linux_.pictures[i - 1], linux_.pictures[i]), 0.002)
        << "the Linux game did not react to " << stages[i].name;
    EXPECT_GT(wine_test::difference(windows_.pictures[i - 1], windows_.pictures[i]), 0.002)
        << "the Windows game did not react to " << stages[i].name;
  }
}

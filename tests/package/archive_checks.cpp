// Each archive holds exactly its program, README.txt and licence texts in
// one folder; the program is the build's own, stripped, with a link to its
// debug file in build/debug that gdb follows, and at most 8 MB; run from the
// unpacked folder, it shows the title screen (so it found its own resource
// block) and ends with status 0 when its window is closed.
#include "tests/package/archive_checks.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "tests/engine/platform/win32/picture_checks.h"
#include "tests/engine/platform/win32/png_picture.h"
#include "tests/engine/platform/win32/program_run.h"
#include "tests/engine/platform/win32/x_display.h"
#include "tests/package/package_test_paths.h"
#include "tests/support/command_output.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace package_test {
namespace {

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

}  // namespace

std::string folder_of(const Archive& archive) {
  for (const char* extension : {".tar.gz", ".zip"})
    if (archive.file.ends_with(extension))
      return archive.file.substr(0, archive.file.size() - std::string(extension).size());
  return archive.file;
}

std::vector<std::string> files_below(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), root).string());
  std::sort(files.begin(), files.end());
  return files;
}

void ArchiveTest::SetUp() {
  std::string scratch = (fs::temp_directory_path() / "tamberlow-archive-XXXXXX").string();
  ASSERT_NE(mkdtemp(scratch.data()), nullptr);
  scratch_ = scratch;
  const fs::path archive = fs::path(archives) / GetParam().file;
  ASSERT_TRUE(fs::exists(archive)) << archive << " is missing";
  const auto unpacked = test_support::run_command("cd " + quoted(scratch_) + " && " + cmake +
                                                  " -E tar xf " + quoted(archive));
  ASSERT_EQ(unpacked.status, 0) << unpacked.output;
  folder_ = scratch_ / folder_of(GetParam());
  program_ = folder_ / GetParam().program;
}

void ArchiveTest::TearDown() {
  if (!scratch_.empty()) fs::remove_all(scratch_);
}

TEST_P(ArchiveTest, HoldsOneFolderWithItsProgramReadmeAndLicencesAndNothingElse) {
  std::vector<std::string> expected = {folder_of(GetParam()) + "/" + GetParam().program,
                                       folder_of(GetParam()) + "/README.txt"};
  for (const std::string& name : GetParam().licenses)
    expected.push_back(folder_of(GetParam()) + "/licenses/" + name + ".txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files_below(scratch_), expected);
  EXPECT_TRUE(
      contents(folder_ / "README.txt").starts_with(std::string("Tamberlow ") + version + "\n"));
}

TEST_P(ArchiveTest, ProgramIsTheBuiltOneStrippedWithADebugLinkAndAtMost8MB) {
  ASSERT_TRUE(fs::exists(program_));
  EXPECT_LE(fs::file_size(program_), 8'000'000u);
  EXPECT_TRUE(contents(program_) == contents(fs::path(build) / GetParam().program))
      << "the archive's program is not build/" << GetParam().program;
  EXPECT_NE(fs::status(program_).permissions() & fs::perms::owner_exec, fs::perms::none);

  const auto type = test_support::run_command("file -b " + quoted(program_));
  for (const std::string& piece : GetParam().file_says)
    EXPECT_TRUE(contains(type.output, piece)) << type.output;
  const auto sections = test_support::run_command(std::string(objdump) + " -h " + quoted(program_));
  EXPECT_TRUE(contains(sections.output, " .gnu_debuglink ")) << sections.output;
  EXPECT_FALSE(contains(sections.output, " .debug_")) << sections.output;
  const auto symbols = test_support::run_command(std::string(objdump) + " -t " + quoted(program_));
  EXPECT_TRUE(contains(symbols.output, "no symbols")) << symbols.output;
}

// gdb follows the link to a .debug folder beside the program and checks the
// debug file's checksum; build/.debug is such a link for build/ itself.
TEST_P(ArchiveTest, GdbReadsTheProgramsSymbolsFromBuildDebug) {
  const std::string ask = "gdb -batch -nx -ex 'info line main' " + quoted(program_);
  const auto alone = test_support::run_command(ask);
  EXPECT_FALSE(contains(alone.output, GetParam().main_source))
      << "the program still holds its line table:\n"
      << alone.output;

  fs::create_directory_symlink(debug_files, folder_ / ".debug");
  const auto with_debug_file = test_support::run_command(ask);
  EXPECT_EQ(with_debug_file.status, 0) << with_debug_file.output;
  EXPECT_TRUE(contains(with_debug_file.output, GetParam().main_source)) << with_debug_file.output;
}

TEST_P(ArchiveTest, RunsFromItsFolderShowsTheTitleScreenAndClosesWithStatusZero) {
  const auto preview = wine_test::read_png(menu_preview, 500, 500);
  ASSERT_TRUE(preview) << "cannot read " << menu_preview;
  wine_test::XDisplay x;
  // The program starts in its own folder, the build tree nowhere near it.
  const fs::path before = fs::current_path();
  fs::current_path(folder_);
  wine_test::ProgramRun run(program_.string(), GetParam().under_wine ? wine_prefix : "", x.name());
  fs::current_path(before);

  const auto window = x.wait_for_window(GetParam().under_wine ? GetParam().program : "", 60s);
  ASSERT_TRUE(window) << "no window appeared";
  EXPECT_EQ(window->width, 500);
  EXPECT_EQ(window->height, 500);
  // The menu room's tiles around the parchment come from the resource block.
  EXPECT_GT(wine_test::band_sameness(wine_test::settled_picture(x, *window), *preview), 0.5)
      << "the title screen does not show the menu room";
  x.request_close(*window);
  EXPECT_EQ(run.wait_for_exit(15s), std::optional<int>(0));
  EXPECT_EQ(run.lines(), std::vector<std::string>{}) << "the game reported a problem";
}

}  // namespace package_test

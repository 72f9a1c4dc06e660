// The Linux archive, run directly under Xvfb, and the install of the Linux
// game in the layout Debian uses.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/package/archive_checks.h"
#include "tests/package/package_test_paths.h"
#include "tests/support/command_output.h"

namespace fs = std::filesystem;

namespace package_test {
namespace {

// Runs the shared archive cases on one tar.gz and checks separately what an install puts on disk.
// The licence names feed both: the archive's licenses/ folder and the installed share/doc folder
// must hold one .txt for each name, so a name added here is expected in both places. The install
// case compares the whole file list under a temporary prefix, so an extra file fails it as surely
// as a missing one.
const std::vector<std::string> linux_licenses = {"fonts-dejavu-core", "fonts-liberation", "glew",
                                                 "gpl-2", "zlib"};

const Archive linux_archive{.name = "Linux",
                            .file = std::string("tamberlow-") + version + "-Linux-x86_64.tar.gz",
                            .program = "tamberlow",
                            .licenses = linux_licenses,
                            .file_says = {"ELF 64-bit", "x86-64", ", stripped"},
                            .main_source = "program/linux_main.cpp"};

INSTANTIATE_TEST_SUITE_P(Archives, ArchiveTest, testing::Values(linux_archive),
                         [](const auto& info) { return info.param.name; });

TEST(Install, PutsTheGameInBinAndItsReadmeAndLicencesInShareDoc) {
  // mkdtemp overwrites the six X's in place, so this must be a writable string; afterwards it
  // holds the real folder name.
  std::string prefix = (fs::temp_directory_path() / "tamberlow-install-XXXXXX").string();
  ASSERT_NE(mkdtemp(prefix.data()), nullptr);
  const auto installed = test_support::run_command(std::string(cmake) + " --install " + build +
                                                   " --prefix '" + prefix + "'");
  EXPECT_EQ(installed.status, 0) << installed.output;

  std::vector<std::string> expected = {"bin/tamberlow", "share/doc/tamberlow/README.txt"};
  for (const std::string& name : linux_licenses)
    expected.push_back("share/doc/tamberlow/licenses/" + name + ".txt");
  // files_below returns its paths sorted, so the expected list must be sorted too.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files_below(prefix), expected);
  auto bytes = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binaries.
  EXPECT_TRUE(bytes(fs::path(prefix) / "bin/tamberlow") == bytes(fs::path(build) / "tamberlow"));
  fs::remove_all(prefix);
}

}  // namespace
}  // namespace package_test

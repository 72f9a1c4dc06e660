// The checks every archive a player downloads must pass, run on each archive
// unpacked into a fresh folder of its own (linux_archive_test.cpp and
// windows_archive_test.cpp name the archives).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace package_test {

struct Archive {
  std::string name;                    // the platform, for the case names
  std::string file;                    // in the folder the archive tests pack into
  std::string program;                 // the game in it
  std::vector<std::string> licenses;   // the names in its licenses/ folder
  std::vector<std::string> file_says;  // pieces of what `file` says of the program
  std::string main_source;             // where gdb places main() from the debug file
  bool under_wine = false;             // run by Wine rather than directly
};

inline void PrintTo(const Archive& a, std::ostream* os) { *os << a.name; }

// The folder an archive unpacks to: its file name less the extension.
std::string folder_of(const Archive& archive);

// Every regular file below `root`, as paths relative to it, sorted.
std::vector<std::string> files_below(const std::filesystem::path& root);

class ArchiveTest : public testing::TestWithParam<Archive> {
 protected:
  // Unpacks the archive into a fresh temporary folder.
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path scratch_;  // the temporary folder
  std::filesystem::path folder_;   // the archive's folder in it
  std::filesystem::path program_;  // the game in that folder
};

}  // namespace package_test

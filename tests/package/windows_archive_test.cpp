// The Windows archive, run under Wine on Xvfb. Besides the fonts, GLEW and
// zlib, the program holds the MinGW-w64 runtime and GCC's runtime libraries,
// linked statically.
#include <gtest/gtest.h>

#include "tests/package/archive_checks.h"
#include "tests/package/package_test_paths.h"

namespace package_test {
namespace {

const Archive windows_archive{.name = "Windows",
                              .file = std::string("tamberlow-") + version + "-win64.zip",
                              .program = "tamberlow-win.exe",
                              .licenses = {"fonts-dejavu-core", "fonts-liberation", "gcc-runtime",
                                           "glew", "gpl-2", "mingw-w64", "zlib"},
                              .file_says = {"PE32+ executable (console) x86-64"},
                              .main_source = "program/windows_main.cpp",
                              .under_wine = true};

INSTANTIATE_TEST_SUITE_P(Archives, ArchiveTest, testing::Values(windows_archive),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace package_test

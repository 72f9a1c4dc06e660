/*
 * Turns any failure to load a resource block into one line of text. The path is first tried
 * against the file system, so an ordinary mistake gets a plain message; then the block reader
 * fills the store while its messages are collected, and the first of them, escaped, follows the
 * quoted path.
 */
#include "program/command_line/resources_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/resources/block_reader.h"
#include "program/command_line/quoted_word.h"

namespace engine::command_line {

namespace {

// What keeps the file from being read at all, in the line's own words; ""
// when it opens.
std::string unreadable(const std::string& path) {
  // The error_code overload makes a failed lookup come back as a status instead of an exception.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return "no such file";
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::string("cannot be opened (") + std::strerror(errno) + ")";
  std::fclose(file);
  return "";
}

}  // namespace

std::string read_resources_file(const std::string& path, ResourceStore& store) {
  const std::string shown = "--resources " + quoted_word(path) + ": ";
  if (const std::string fault = unreadable(path); !fault.empty()) return shown + fault;
  std::vector<std::string> problems;
  const bool clean = block::read_file(
      path, store, [&problems](const std::string& message) { problems.push_back(message); });
  // Success takes both a true result and no message; a false result without one gets the fixed
  // text below.
  if (clean && problems.empty()) return "";
  std::string said =
      shown + (problems.empty() ? "the resource block is damaged" : escaped(problems[0]));
  // Three problems give the first one and "(and 2 more)".
  if (problems.size() > 1) said += " (and " + std::to_string(problems.size() - 1) + " more)";
  return said;
}

}  // namespace engine::command_line

/*
 * Reads an input script line by line and stops at the first fault. A line passes from a bounded
 * reader to a splitter that drops its comment, then to a parser that checks the words before it
 * touches the script. Each stage returns its fault as text, empty for none, and the outermost
 * function turns a fault into an empty result, so a half-filled script is never handed out.
 */
#include "program/headless/input_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <sstream>
#include <vector>

#include "program/command_line/quoted_word.h"

namespace engine {

namespace {

using command_line::quoted_word;

// The whole word has to be used up: "6x" parses as 6 but stops at the x, so it is refused. A
// leading "+" is refused too, and so is a number too large for int.
bool whole_number(const std::string& word, int& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && end == word.data() + word.size();
}

// One line's words, its comment cut off.
std::vector<std::string> words_of(const std::string& line) {
  // Without a "#", find gives npos and substr keeps the whole line. A line holding only a comment
  // yields no words.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Adds the line's action to `script`; the fault otherwise.
std::string add_action(const std::vector<std::string>& w, InputScript& script) {
  // The caller passes at least one word, so w[0] exists. Each branch checks its word count before
  // reading further words, and all its values before calling the script, so a faulty line adds
  // nothing.
  int step = 0;
  if (!whole_number(w[0], step) || step < 1)
    return "the step must be a whole number of 1 or more, not " + quoted_word(w[0]);
  if (w.size() < 2) return "no action after the step";
  const std::string& action = w[1];
  if (action == "down" || action == "up") {
    int code = -1;
    if (w.size() != 3 || !whole_number(w[2], code) || code < 0 || code > 254)
      return "expected <step> " + action + " <key code 0..254>";
    if (action == "down")
      script.key_down(step, code);
    else
      script.key_up(step, code);
  } else if (action == "mouse") {
    int x = 0, y = 0;
    if (w.size() != 4 || !whole_number(w[2], x) || !whole_number(w[3], y))
      return "expected <step> mouse <x> <y> in whole window pixels";
    script.pointer(step, x, y);
  } else if (action == "press" || action == "release") {
    if (w.size() != 3 || (w[2] != "left" && w[2] != "right"))
      return "expected <step> " + action + " left|right";
    const int button = w[2] == "left" ? 1 : 2;
    if (action == "press")
      script.button_down(step, button);
    else
      script.button_up(step, button);
  } else {
    return "unknown action " + quoted_word(action) + " (down, up, mouse, press or release)";
  }
  return "";
}

// A file's lines, never more than `longest` bytes of one held.
class Lines {
 public:
  // A line that breaks off in a read error counts as failed, not as a last line.
  enum class Next { line, end, too_long, failed };

  Lines(std::FILE* file, std::size_t longest) : file_(file), longest_(longest) {}

  Next next(std::string& line) {
    line.clear();
    for (;;) {
      // The buffer is refilled only once it is used up, so a line crossing its end is gathered
      // over several rounds of the loop.
      if (at_ == filled_ && !refill()) {
        if (std::ferror(file_)) return Next::failed;
        // A last line without a newline is still delivered; the call after it finds nothing and
        // reports the end.
        return line.empty() ? Next::end : Next::line;
      }
      const char* start = buffer_ + at_;
      const auto* newline = static_cast<const char*>(std::memchr(start, '\n', filled_ - at_));
      const std::size_t taken = newline ? static_cast<std::size_t>(newline - start) : filled_ - at_;
      // Tested before appending, so `line` never grows past the limit: with 4096, a line of
      // exactly 4096 bytes passes and one of 4097 is refused.
      if (line.size() + taken > longest_) return Next::too_long;
      line.append(start, taken);
      at_ += taken;
      if (newline) {
        // Steps over the newline, which is neither stored nor counted.
        ++at_;
        return Next::line;
      }
    }
  }

 private:
  bool refill() {
    at_ = 0;
    filled_ = std::fread(buffer_, 1, sizeof buffer_, file_);
    return filled_ > 0;
  }

  std::FILE* file_;
  std::size_t longest_;
  char buffer_[65536];
  std::size_t at_ = 0, filled_ = 0;
};

// Why the file at `path` cannot be read as a script; "" when it opened.
std::string unreadable(const std::string& path, std::FILE*& file) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return "cannot be read (no such file)";
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  file = std::fopen(path.c_str(), "rb");
  if (!file) return std::string("cannot be read (") + std::strerror(errno) + ")";
  return "";
}

std::string read_lines(std::FILE* file, const std::string& path, InputScript& script) {
  const std::string shown = command_line::escaped(path);
  Lines lines(file, max_input_line_bytes);
  std::string line;
  for (long long number = 1;; ++number) {
    // Cleared so that a failed read is not explained by an older error; if errno is still 0
    // afterwards, EIO stands in.
    errno = 0;
    switch (lines.next(line)) {
      case Lines::Next::end: return "";
      case Lines::Next::failed:
        return "--input " + quoted_word(path) + ": cannot be read (" +
               std::strerror(errno ? errno : EIO) + ")";
      case Lines::Next::too_long:
        return shown + ":" + std::to_string(number) + ": a line longer than " +
               std::to_string(max_input_line_bytes) + " bytes";
      case Lines::Next::line: break;
    }
    const std::vector<std::string> words = words_of(line);
    // Blank and comment lines still advance `number`, so the line reported matches the one in the
    // file.
    if (words.empty()) continue;
    const std::string fault = add_action(words, script);
    if (!fault.empty()) return shown + ":" + std::to_string(number) + ": " + fault;
  }
}

}  // namespace

std::optional<InputScript> read_input_file(const std::string& path, std::string& problem) {
  std::FILE* file = nullptr;
  problem = unreadable(path, file);
  if (!problem.empty()) {
    problem = "--input " + quoted_word(path) + ": " + problem;
    return std::nullopt;
  }
  InputScript script;
  // Catching here lets the file be closed below even when memory runs out.
  try {
    problem = read_lines(file, path, script);
  } catch (const std::bad_alloc&) {
    problem = "--input " + quoted_word(path) + ": too large to hold in memory";
  }
  std::fclose(file);
  if (!problem.empty()) return std::nullopt;
  return script;
}

}  // namespace engine

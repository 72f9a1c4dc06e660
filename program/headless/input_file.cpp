#include "program/headless/input_file.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

bool whole_number(const std::string& word, int& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && end == word.data() + word.size();
}

// One line's words, its comment cut off.
std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Adds the line's action to `script`; the fault otherwise.
std::string add_action(const std::vector<std::string>& w, InputScript& script) {
  int step = 0;
  if (!whole_number(w[0], step) || step < 1)
    return "the step must be a whole number of 1 or more, not " + w[0];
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
    return "unknown action " + action + " (down, up, mouse, press or release)";
  }
  return "";
}

}  // namespace

std::optional<InputScript> read_input_file(const std::string& path, std::string& problem) {
  std::ifstream in(path);
  if (!in) {
    problem = path + ": cannot be read";
    return std::nullopt;
  }
  InputScript script;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::vector<std::string> words = words_of(line);
    if (words.empty()) continue;
    const std::string fault = add_action(words, script);
    if (!fault.empty()) {
      problem = path + ":" + std::to_string(number) + ": " + fault;
      return std::nullopt;
    }
  }
  return script;
}

}  // namespace engine

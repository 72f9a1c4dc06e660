#include "program/headless/options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

template <class Number>
bool parse_number(const char* text, Number& out) {
  const std::string_view view(text);
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), out);
  return error == std::errc() && end == view.data() + view.size();
}

}  // namespace

std::optional<HeadlessOptions> parse_headless_options(int argc, const char* const* argv,
                                                      std::string& problem) {
  HeadlessOptions options;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg(argv[k]);
    const bool has_value = k + 1 < argc;
    if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--steps" && has_value) {
      if (!parse_number(argv[++k], options.steps) || options.steps < 0) {
        problem = std::string("--steps needs a whole number of 0 or more, not ") + argv[k];
        return std::nullopt;
      }
    } else if (arg == "--seed" && has_value) {
      std::uint64_t seed = 0;
      if (!parse_number(argv[++k], seed)) {
        problem = std::string("--seed needs a whole number of 0 or more, not ") + argv[k];
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--resources" && has_value) {
      options.resources = argv[++k];
    } else {
      problem = "unknown or incomplete option " + std::string(arg) +
                " (use --steps N, --seed N, --resources FILE, --trace)";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace engine

// Names a parameterised test after its case's `name` field, with every
// character a test name cannot hold turned into '_':
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(cases), test_support::case_name);
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace test_support {

struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.name;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
  }
};

inline constexpr CaseName case_name{};

}  // namespace test_support

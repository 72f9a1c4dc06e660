// How the error lines show the words they reject: quoted, escaped, at most
// sixty bytes.
#include "program/command_line/quoted_word.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/case_name.h"

namespace {

// Feeds quoted_word a table of words and compares the exact text it returns, from plain and empty
// words to binary and very long ones.
struct Quoted {
  const char* name;
  std::string word;
  std::string shown;
};

void PrintTo(const Quoted& c, std::ostream* os) { *os << c.name; }

// The limit counts bytes of the word before escaping: 70 zero bytes show as 60 escapes of four
// characters, 240 in all, then the full size. The cut begins at 61 bytes; 60 stay whole with no
// size note. "control bytes" passes its length of 5 because a plain C string would end at the zero
// byte after "a".
const Quoted quoted_words[] = {
    {"plain", "rm_menu", "\"rm_menu\""},
    {"empty", "", "\"\""},
    {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
    {"control bytes", std::string("a\0b\n\t", 5), "\"a\\x00b\\x0a\\x09\""},
    {"bytes above ASCII", "\x7f\x80\xff", "\"\\x7f\\x80\\xff\""},
    {"sixty bytes whole", std::string(60, 'w'), "\"" + std::string(60, 'w') + "\""},
    {"sixty-one bytes cut", std::string(61, 'w'), "\"" + std::string(60, 'w') + "\"... (61 bytes)"},
    {"twenty megabytes cut", std::string(20'000'000, '7'),
     "\"" + std::string(60, '7') + "\"... (20000000 bytes)"},
    {"binary cut after sixty bytes", std::string(70, '\0'),
     "\"" +
         [] {
           std::string s;
           for (int i = 0; i < 60; ++i) s += "\\x00";
           return s;
         }() +
         "\"... (70 bytes)"},
};

class QuotedWord : public testing::TestWithParam<Quoted> {};

TEST_P(QuotedWord, ShowsAtMostSixtyBytesEscaped) {
  EXPECT_EQ(engine::command_line::quoted_word(GetParam().word), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuotedWord, testing::ValuesIn(quoted_words),
                         test_support::case_name);

}  // namespace

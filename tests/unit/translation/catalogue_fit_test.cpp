// What each catalogue gives must work on the screens: the answer letters of a question
// tell its answers apart, and the editor's lines fit their rows of the 80-column text
// screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "services/answer_keys.h"
#include "translation/translation.h"

namespace {

constexpr std::string_view kLanguages[] = {"en", "de", "fr", "es", "pl", "nl"};

class CatalogueFit : public ::testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override { translation::SetLanguage(GetParam()); }
  void TearDown() override { translation::SetLanguage("en"); }
};

// The letters of each question's answers: English ones and the language's own, never
// one letter for two answers.
TEST_P(CatalogueFit, AnswerLettersTellAnswersApart) {
  const std::string expected = GetParam() == "en"                         ? "y"
                               : GetParam() == "de" || GetParam() == "nl" ? "j"
                               : GetParam() == "fr"                       ? "o"
                               : GetParam() == "es"                       ? "s"
                                                                          : "t";
  EXPECT_EQ(std::string(1, YesKey()), expected);
  EXPECT_EQ(NoKey(), 'n');
  for (const std::string_view question : {"ycn", "dr"}) {
    std::set<char> taken;
    for (const char answer : question) {
      std::set<char> letters = {answer, LocalAnswer(answer)};
      for (const char letter : letters) {
        EXPECT_TRUE(taken.insert(letter).second)
            << "the letter " << letter << " answers twice in " << question;
      }
    }
  }
  // y and n keep their meaning in every language.
  EXPECT_TRUE(IsYesKey('y', false));
  EXPECT_TRUE(IsNoKey('n', false));
  EXPECT_FALSE(IsYesKey('Y', false));
  EXPECT_TRUE(IsYesKey(static_cast<unsigned char>(YesKey() - 32), true));
}

// Letters a row shows: a letter of more than one byte takes one cell.
int Cells(std::string_view text) {
  int cells = 0;
  for (const char c : text) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return cells;
}

// Each editor text, the cell it starts in and the last cell it may take.
TEST_P(CatalogueFit, EditorLinesFitTheirRows) {
  struct Line {
    std::string_view english;
    int column;
    int last;
  };
  const Line lines[] = {
      {"(1) Type in word with NO SPACES, LOWER CASE!", 15, 77},
      {"(1) Now type a HINT or sentence in ANY STYLE.", 15, 77},
      {"(2) Then press (RETURN) key when correct.", 15, 77},
      {"While typing the word, BackSpace erases mistakes.", 15, 77},
      {"Enter A Word:", 10, 23},  // the field starts in cell 25
      {"Enter A Hint:", 10, 23},
      {"<-- End", 43, 67},
      {"Word #: ", 10, 20},
      {"Another (Y)es / (N)o or (C)hange ", 25, 77},
      {"(1) Then press \"Y\" for more, \"N\" to quit, or \"C\" to change.", 12, 77},
      {" Fix & Edit Words Menu ", 28, 78},
      {"   (D)one / (R)edo ?   ", 25, 77},
      {"(1) Then press \"D\" for Done, or \"R\" to Redo.", 17, 77},
      // The bottom row: four parts side by side.
      {"to Edit Word and Hint ", 9, 32},
      {" ESC to EXIT ", 33, 47},
      {" (Pg) or (Arrows) ", 48, 65},
      {" to Move    ", 66, 78},
      {"Total words: ", 31, 70},
  };
  for (const Line& line : lines) {
    const std::string_view shown = Tr(line.english);
    EXPECT_LE(line.column + Cells(shown) - 1, line.last)
        << "\"" << shown << "\" (" << line.english << ") runs past cell " << line.last;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueFit, ::testing::ValuesIn(kLanguages));

}  // namespace

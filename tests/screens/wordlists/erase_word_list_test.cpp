// Erasing a word list: the two buttons, the question and the deletion.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor_fixture.h"
#include "pc_keys.h"
#include "wordlists/erase_word_list.h"

namespace {

using namespace editor_fixture;
using pc_keys::Code;

const std::string kList = "MISC4.WRD";
const std::string kScores = "MISC4.SCO";
constexpr host::Micros kTick = 1'000'000LL * 65536 / 1193182;

class EraseTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    WriteEntries(kList, {{"owl", "hoots"}});
    std::ofstream(kScores, std::ios::binary) << std::string(50, 'S');
  }
  std::unique_ptr<headless::ScreenDriver> Start() {
    return Run([] { EraseWordList(kList); });
  }
  static int Erase() { return fixture::PictureColour("ERASE.PCX"); }
  // The question "Are you sure Y / N" starts at (110, 140): its first glyph's corner.
  static bool QuestionShown(const headless::ScreenDriver& d) { return d.Pixel(110, 140) == 15; }
  static bool ScoresKept() { return FileSize(kScores) == 50u; }
};

TEST_F(EraseTest, KeysBeforeTheQuestionAnswerNothingNowOrLater) {
  auto d = Start();
  EXPECT_EQ(d->Pixel(5, 5), Erase());
  EXPECT_EQ(d->Pixel(129, 35), 15);  // the list name, in white
  for (Code key : {pc_keys::kEsc, pc_keys::Typed('Y'), pc_keys::Typed('y'), pc_keys::Typed('N'),
                   pc_keys::Typed('n')}) {
    d->Key(key);
  }
  EXPECT_FALSE(d->Finished());
  EXPECT_FALSE(QuestionShown(*d));
  EXPECT_TRUE(d->Tunes().empty());
  // A y typed before the question was asked does not answer it once it is.
  d->Click(160, 67);
  EXPECT_TRUE(QuestionShown(*d));
  EXPECT_FALSE(d->Finished());
  EXPECT_TRUE(FileThere(kList));
}

TEST_F(EraseTest, TheKeyboardReachesBothButtonsAndAnswers) {
  auto d = Start();
  // From Return, where the pointer starts, Up goes to Erase, and Enter clicks it.
  d->Key(pc_keys::kUp);
  EXPECT_EQ(d->Pixel(100, 60), 1);
  EXPECT_EQ(d->Pixel(100, 95), Erase());
  d->Key(pc_keys::kEnter);
  ASSERT_TRUE(QuestionShown(*d));
  d->Type("n");
  ASSERT_TRUE(d->Finished());
  EXPECT_TRUE(FileThere(kList));

  d.reset();  // one program at a time runs on the kit
  d = Start();
  d->Key(pc_keys::kTab);  // wraps round from Return to Erase
  d->Key(pc_keys::kTab);  // and back to Return
  EXPECT_EQ(d->Pixel(100, 95), 1);
  d->Key(pc_keys::kSpace);
  ASSERT_TRUE(d->Finished());
  EXPECT_TRUE(FileThere(kList));
}

TEST_F(EraseTest, ButtonsAreFramedWhileThePointerIsOnThem) {
  auto d = Start();
  // The pointer starts at the centre of the screen, on Return.
  EXPECT_EQ(d->Pixel(100, 95), 1);
  d->MovePointer(160, 85);
  EXPECT_EQ(d->Pixel(100, 95), Erase());
  // The pointer only moves up and down the middle of the buttons.
  d->MovePointer(20, 67);
  EXPECT_EQ(d->Frame().pointerX, 160);
  EXPECT_EQ(d->Pixel(100, 60), 1);
  EXPECT_EQ(d->Pixel(101, 61), 1);
  EXPECT_EQ(d->Pixel(220, 75), 1);
  EXPECT_EQ(d->Pixel(100, 95), Erase());
  d->MovePointer(160, 85);
  EXPECT_EQ(d->Pixel(100, 60), Erase());
  EXPECT_EQ(d->Pixel(129, 35), 15);
  d->MovePointer(160, 100);
  EXPECT_EQ(d->Pixel(100, 95), 1);
  EXPECT_EQ(d->Pixel(219, 109), 1);
  // A right press does nothing.
  d->Press(2);
  d->Release();
  EXPECT_FALSE(d->Finished());
}

TEST_F(EraseTest, ReturnLeavesWithoutDeleting) {
  auto d = Start();
  d->Click(160, 100);
  ASSERT_TRUE(d->Finished());
  EXPECT_TRUE(FileThere(kList));
  EXPECT_EQ(Clicks(*d), 1);
  EXPECT_EQ(d->Pixel(5, 5), fixture::PictureColour("WORDMENU.PCX"));
  EXPECT_TRUE(d->Frame().pointerVisible);
}

TEST_F(EraseTest, TheQuestionTakesYesAndNoByKeyOrByClickOnTheLetters) {
  enum class Outcome { kDeleted, kKept, kAsking };
  using Step = std::function<void(headless::ScreenDriver&)>;
  auto key = [](char c) { return Step([c](auto& d) { d.Type(std::string(1, c)); }); };
  auto special = [](Code code) { return Step([code](auto& d) { d.Key(code); }); };
  auto click = [](int x, int buttons) {
    return Step([x, buttons](auto& d) { d.Click(x, 140, buttons); });
  };
  struct Case {
    const char* name;
    Step answer;
    Outcome outcome;
  };
  const Case cases[] = {
      {"Y", key('Y'), Outcome::kDeleted},
      {"y", key('y'), Outcome::kDeleted},
      {"a click on Y", click(193, 1), Outcome::kDeleted},
      {"N", key('N'), Outcome::kKept},
      {"n", key('n'), Outcome::kKept},
      {"a click on N", click(208, 1), Outcome::kKept},
      {"a click between the letters", click(200, 1), Outcome::kAsking},
      {"a click left of Y", click(180, 1), Outcome::kAsking},
      {"a right click on Y", click(193, 2), Outcome::kAsking},
      {"x", key('x'), Outcome::kAsking},
      {"Esc", special(pc_keys::kEsc), Outcome::kAsking},
      {"Enter", special(pc_keys::kEnter), Outcome::kAsking},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteEntries(kList, {{"owl", "hoots"}});
    auto d = Start();
    d->Click(160, 67);
    ASSERT_TRUE(QuestionShown(*d));
    c.answer(*d);
    switch (c.outcome) {
      case Outcome::kDeleted:
        EXPECT_TRUE(d->Finished());
        EXPECT_FALSE(FileThere(kList));
        EXPECT_EQ(Clicks(*d), 2);
        break;
      case Outcome::kKept:
        EXPECT_TRUE(d->Finished());
        EXPECT_TRUE(FileThere(kList));
        EXPECT_EQ(Clicks(*d), 2);
        break;
      case Outcome::kAsking:
        // Still asking; the question's click was heard once, not on every pass.
        EXPECT_FALSE(d->Finished());
        EXPECT_TRUE(FileThere(kList));
        EXPECT_TRUE(QuestionShown(*d));
        EXPECT_EQ(Clicks(*d), 1);
        break;
    }
    EXPECT_TRUE(ScoresKept());
  }
}

TEST_F(EraseTest, DeletingCountsFiveDotsOverTwentyFiveTicks) {
  auto d = Start();
  d->Click(160, 67);
  d->Host().RecordAllFrames(true);
  const host::Micros asked = d->Now();
  d->Type("y");
  ASSERT_TRUE(d->Finished());
  EXPECT_FALSE(FileThere(kList));
  EXPECT_TRUE(ScoresKept());

  // "Deleting" over the covered question, then a dot every five ticks.
  host::Micros dotAt[5] = {};
  bool deletingShown = false;
  for (const auto& frame : d->Host().Frames()) {
    if (frame.mode != host::Frame::Mode::kGraphics) continue;
    if (frame.Pixel(105, 140) == 15 && frame.Pixel(110, 140) == 0) deletingShown = true;
    for (int dot = 0; dot < 5; ++dot) {
      if (dotAt[dot] == 0 && frame.Pixel(160 + 5 * dot, 140) == 15) dotAt[dot] = frame.at;
    }
  }
  EXPECT_TRUE(deletingShown);
  for (int dot = 1; dot < 5; ++dot) {
    EXPECT_NEAR(static_cast<double>(dotAt[dot] - dotAt[dot - 1]), 5.0 * kTick, kTick / 2.0) << dot;
  }
  const host::Micros total = d->Now() - asked;
  EXPECT_GE(total, 25 * kTick);
  EXPECT_LE(total, 28 * kTick);
  // Handed back: the menu picture and the pointer.
  EXPECT_EQ(d->Pixel(5, 5), fixture::PictureColour("WORDMENU.PCX"));
  EXPECT_TRUE(d->Frame().pointerVisible);
}

TEST_F(EraseTest, YesDoesNothingWhenTheFileHasGoneMeanwhile) {
  auto d = Start();
  d->Click(160, 67);
  std::filesystem::remove(kList);
  d->Type("y");
  EXPECT_FALSE(d->Finished());
  EXPECT_TRUE(QuestionShown(*d));
  d->Type("n");
  EXPECT_TRUE(d->Finished());
  EXPECT_TRUE(ScoresKept());
}

}  // namespace

// Letters on the board and the words they make: judging, counters, tunes, the leave
// question and the next word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "screens/game/play_fixture.h"

namespace {

using namespace play_fixture;

constexpr host::Micros kTick = 54925;

TEST_F(PlayTest, TypedLetterUncoversEveryPlaceAndIsListedAndStruck) {
  Start({"tree"});
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(Covered(k)) << k;
  EXPECT_TRUE(LettersLeftShown(4));
  EXPECT_TRUE(MissesLeftShown(3));
  ForgetSoFar();

  D().Type("e");
  EXPECT_TRUE(Covered(0));
  EXPECT_TRUE(Covered(1));
  EXPECT_TRUE(Uncovered(2, 'E'));
  EXPECT_TRUE(Uncovered(3, 'E'));
  EXPECT_TRUE(LettersLeftShown(2));
  EXPECT_TRUE(MissesLeftShown(3));
  EXPECT_TRUE(Shows(125, 183, kLetterColour, 'E')) << "listed under the board";
  EXPECT_TRUE(Struck(19, 159)) << "struck out on the board";
  EXPECT_EQ(NewSounds(), std::vector<Sound>{Sound::kClick});

  // Tried again: only the repeat sound.
  const auto before = D().Frame().pixels;
  D().Type("e");
  EXPECT_EQ(NewSounds(), std::vector<Sound>{Sound::kRepeat});
  EXPECT_EQ(D().Frame().pixels, before);
  EXPECT_TRUE(NewSprites().empty());
}

TEST_F(PlayTest, ClickedLetterIsTriedLikeATypedOne) {
  Start({"gag"});
  D().Click(46, 146);
  EXPECT_TRUE(Uncovered(0, 'G'));
  EXPECT_TRUE(Uncovered(2, 'G'));
  EXPECT_TRUE(Shows(125, 183, kLetterColour, 'G'));
  EXPECT_TRUE(Struck(45, 146));
  D().Click(12, 158);
  EXPECT_TRUE(Uncovered(1, 'A'));
  EXPECT_TRUE(Shows(132, 183, kLetterColour, 'A')) << "the next listed letter 7 pixels on";
  EXPECT_TRUE(Struck(10, 159));
}

// Inputs that are no board letter do nothing at all: no mark, no sound, no miss.
TEST_F(PlayTest, InputsThatAreNoLetterDoNothing) {
  struct Case {
    const char* what;
    std::function<void(headless::ScreenDriver&)> act;
    bool waitsATick;
  };
  const Case cases[] = {
      {"capital E", [](headless::ScreenDriver& d) { d.Key('E', 18); }, false},
      {"digit", [](headless::ScreenDriver& d) { d.Key('5', 6); }, false},
      {"space", [](headless::ScreenDriver& d) { d.Key(' ', 57); }, false},
      {"click between two consonants", [](headless::ScreenDriver& d) { d.Click(16, 146); }, true},
      {"click between the rows", [](headless::ScreenDriver& d) { d.Click(46, 152); }, true},
      {"left and right together on a letter",
       [](headless::ScreenDriver& d) {
         d.MovePointer(46, 146);
         d.Press(3);
         d.Release();
       },
       false},
  };
  Start({"tree"});
  for (const Case& c : cases) {
    D().MovePointer(100, 159);
    ForgetSoFar();
    const auto before = D().Frame().pixels;
    const host::Micros start = D().Now();
    c.act(D());
    D().MovePointer(100, 159);
    EXPECT_EQ(D().Frame().pixels, before) << c.what;
    EXPECT_TRUE(NewSounds().empty()) << c.what;
    EXPECT_TRUE(NewSprites().empty()) << c.what;
    if (c.waitsATick) {
      EXPECT_GE(D().Now() - start, kTick / 2) << c.what;
    }
  }
  EXPECT_TRUE(MissesLeftShown(3));
  EXPECT_TRUE(LettersLeftShown(4));
}

TEST_F(PlayTest, WrongLetterIsOneMissHoweverLongTheWord) {
  Start({"abcdefghijklmnopqr"}, Game{.level = 5});
  D().Type("z");
  EXPECT_TRUE(MissesLeftShown(4));
  EXPECT_TRUE(LettersLeftShown(18));
  D().Type("z");
  EXPECT_TRUE(MissesLeftShown(4)) << "a repeated wrong letter is no second miss";
}

// Words are stored as typed in the editor, with capitals, spaces and digits. This test
// used to show that such a word could only be lost, since judging compared byte for byte
// and the board offers only a to z; that was a fault. A capital is now found by its small
// letter, and whatever the board cannot give is shown from the start and needs no finding.
TEST_F(PlayTest, WordsAsTypedInTheEditorCanBeWon) {
  struct Case {
    std::string stored;
    const char* keys;   // every letter of the word, once each
    int lettersToFind;  // letters left shown at the start
  };
  const Case cases[] = {
      {"Tree", "tre", 4},
      {"Blank", "blank", 5},
      {"GIRAFFE", "girafe", 7},
      {"ice cream", "icearm", 8},
      {"t-shirt", "tshir", 6},
      {"o'clock", "oclk", 6},
      {"r2d2", "rd", 2},
      {"Big Cat 9", "bigcat", 6},
      // A list written by the PC is read in its character set: 0xB2 is its shade block,
      // no letter, and the play font has no glyph for it.
      {"fa\xB2"
       "ade",
       "fade", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Start({c.stored}, Game{.level = 3});
    for (int k = 0; k < static_cast<int>(c.stored.size()); ++k) {
      const char stored = c.stored[static_cast<std::size_t>(k)];
      const bool letter = std::isalpha(static_cast<unsigned char>(stored)) != 0;
      if (letter) {
        EXPECT_TRUE(Covered(k)) << k;
      } else if (stored == ' ') {
        EXPECT_TRUE(Gap(k)) << k << ": a space stays a gap";
      } else if (static_cast<unsigned char>(stored) >= 127) {
        EXPECT_TRUE(ShownWithoutBlank(k, '?')) << k << ": a mark where the font has no glyph";
      } else {
        EXPECT_TRUE(ShownWithoutBlank(k, stored)) << k;
      }
    }
    EXPECT_TRUE(LettersLeftShown(c.lettersToFind));

    const std::string keys = c.keys;
    D().Type(keys.substr(0, keys.size() - 1));
    EXPECT_FALSE(LeaveQuestionShown()) << "one letter still to find";
    const auto placesOfLast = std::count_if(c.stored.begin(), c.stored.end(), [&](char stored) {
      return std::tolower(static_cast<unsigned char>(stored)) == keys.back();
    });
    EXPECT_TRUE(LettersLeftShown(static_cast<int>(placesOfLast)));
    ForgetSoFar();
    D().Type(keys.substr(keys.size() - 1));
    const auto sounds = NewSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), Sound::kWin);
    EXPECT_TRUE(CountersShow(1, 0, 1));
    EXPECT_TRUE(MissesLeftShown(3)) << "no letter of the word was a miss";
    EXPECT_TRUE(LettersLeftShown(0));
    for (int k = 0; k < static_cast<int>(c.stored.size()); ++k) {
      const char stored = c.stored[static_cast<std::size_t>(k)];
      if (std::isalpha(static_cast<unsigned char>(stored))) {
        EXPECT_TRUE(Uncovered(k, static_cast<char>(std::toupper(stored)))) << k;
      }
    }
    EXPECT_TRUE(LeaveQuestionShown());
    driver_.reset();
  }
}

// A lost word shows every place in capitals; the characters shown from the start stay as
// they were, and a space is still a gap.
TEST_F(PlayTest, LostWordWithOtherCharactersIsShownWhole) {
  Start({"Ice t-4"}, Game{.level = 1});
  D().Type("z");
  EXPECT_TRUE(LeaveQuestionShown());
  EXPECT_TRUE(CountersShow(0, 1, 1));
  EXPECT_TRUE(Uncovered(0, 'I'));
  EXPECT_TRUE(Uncovered(1, 'C'));
  EXPECT_TRUE(Uncovered(2, 'E'));
  EXPECT_TRUE(Gap(3));
  EXPECT_TRUE(Uncovered(4, 'T'));
  EXPECT_TRUE(ShownWithoutBlank(5, '-'));
  EXPECT_TRUE(ShownWithoutBlank(6, '4'));
}

TEST_F(PlayTest, WonWordThenTheNextWordOnARestoredScreen) {
  Start({"ab"});
  D().Type("z");  // the man walks to the gallows
  ForgetSoFar();
  D().Type("a");
  D().Type("b");
  const auto sounds = NewSounds();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), Sound::kWin);
  EXPECT_TRUE(CountersShow(1, 0, 1));
  EXPECT_TRUE(LeaveQuestionShown());

  // Capitals do not answer the question.
  D().Type("YN");
  EXPECT_TRUE(LeaveQuestionShown());
  EXPECT_FALSE(D().Finished());

  NewSprites();
  D().Type("n");
  EXPECT_FALSE(LeaveQuestionShown());
  EXPECT_EQ(NewSprites(), (std::vector<Sprite>{{"MAN.SPR", 150, 138}})) << "the man stands again";
  EXPECT_TRUE(Covered(0));
  EXPECT_TRUE(Covered(1));
  for (int x : {10, 19, 180}) EXPECT_EQ(Pixel(x, 163), PlayColour()) << "board unstruck at " << x;
  EXPECT_EQ(Pixel(171, 150), PlayColour()) << "z unstruck";
  EXPECT_EQ(Pixel(125, 183), PlayColour()) << "tried letters cleared";
  EXPECT_TRUE(CountersShow(1, 0, 1));
  EXPECT_TRUE(MissesLeftShown(3));
  EXPECT_TRUE(LettersLeftShown(2));

  D().Type("ab");
  EXPECT_TRUE(CountersShow(2, 0, 2));
  LeaveAndCloseScores();
  ASSERT_TRUE(D().Finished());
  const ScoreTable table = StoredTable();
  EXPECT_EQ(table.best.name, "ann");
  EXPECT_EQ(table.best.wordsWon, 2);
  EXPECT_EQ(table.best.wordsPlayed, 2);
  EXPECT_EQ(table.best.level, 3);
}

TEST_F(PlayTest, LostWordIsShownBeforeTheQuestion) {
  Start({"ab"}, Game{.level = 1});
  ForgetSoFar();
  D().Type("z");
  const auto sounds = NewSounds();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), Sound::kLose);
  EXPECT_TRUE(Uncovered(0, 'A'));
  EXPECT_TRUE(Uncovered(1, 'B'));
  EXPECT_TRUE(CountersShow(0, 1, 1));
  EXPECT_TRUE(MissesLeftShown(0));
  EXPECT_TRUE(LeaveQuestionShown());
  D().Click(180, 103);  // Yes
  EXPECT_EQ(Pixel(5, 5), fixture::PictureColour("SCORE.PCX"));
  D().Key('a', 30);
  ASSERT_TRUE(D().Finished());
  const ScoreTable table = StoredTable();
  EXPECT_EQ(table.best.wordsWon, 0);
  EXPECT_EQ(table.best.wordsPlayed, 1);
}

TEST_F(PlayTest, EscAndYesAtTheStartStoresNoughtOfNought) {
  Start({"tree"}, Game{.level = 6, .name = "Zed"});
  D().Key(kEsc, 1);
  EXPECT_TRUE(LeaveQuestionShown());
  D().Type("y");
  EXPECT_FALSE(D().Finished()) << "the score table waits";
  D().Key('a', 30);
  ASSERT_TRUE(D().Finished());
  const ScoreTable table = StoredTable();
  EXPECT_EQ(table.best.name, "Zed");
  EXPECT_EQ(table.best.wordsWon, 0);
  EXPECT_EQ(table.best.wordsPlayed, 0);
  EXPECT_EQ(table.best.level, 6);
  EXPECT_EQ(table.runnerUp.name, "NOBODY");
}

TEST_F(PlayTest, EscQuestionAnsweredNoBringsTheWordBack) {
  struct Case {
    const char* what;
    std::function<void(headless::ScreenDriver&)> answer;
  };
  const Case cases[] = {
      {"typed n", [](headless::ScreenDriver& d) { d.Type("n"); }},
      {"clicked No", [](headless::ScreenDriver& d) { d.Click(195, 103); }},
  };
  Start({"tree"});
  D().Type("e");
  for (const Case& c : cases) {
    const auto before = D().Frame().pixels;
    D().Key(kEsc, 1);
    EXPECT_TRUE(LeaveQuestionShown()) << c.what;
    D().Type("YN");
    EXPECT_TRUE(LeaveQuestionShown()) << c.what << ": capitals do not answer";
    c.answer(D());
    EXPECT_EQ(D().Frame().pixels, before) << c.what;
    EXPECT_EQ(D().Frame().pointerY, 159) << c.what << ": the pointer is back on the board";
  }
  D().Type("t");
  EXPECT_TRUE(Uncovered(0, 'T')) << "the word goes on";
}

TEST_F(PlayTest, EscInsideTheQuestionMeansYes) {
  Start({"tree"});
  D().Key(kEsc, 1);
  D().Key(kEsc, 1);
  EXPECT_EQ(Pixel(5, 5), fixture::PictureColour("SCORE.PCX"));
  D().Key('a', 30);
  EXPECT_TRUE(D().Finished());
}

TEST_F(PlayTest, PointerIsConfinedToTheBoard) {
  Start({"tree"});
  const auto& frame = D().Frame();
  EXPECT_TRUE(frame.pointerVisible);
  EXPECT_EQ(frame.pointerX, 100);
  EXPECT_EQ(frame.pointerY, 159);
  EXPECT_EQ(frame.hotX, 6);
  EXPECT_EQ(frame.hotY, 6);
  EXPECT_EQ(frame.screenMask[0], 0xE03F);
  EXPECT_EQ(frame.screenMask[3], 0x0F87);
  EXPECT_EQ(frame.screenMask[15], 0xFFFF);
  EXPECT_EQ(frame.cursorMask[6], 0x0200);
  EXPECT_EQ(frame.cursorMask[5], 0);
  D().MovePointer(0, 0);
  EXPECT_EQ(D().Frame().pointerX, 12);
  EXPECT_EQ(D().Frame().pointerY, 146);
  D().MovePointer(319, 199);
  EXPECT_EQ(D().Frame().pointerX, 183);
  EXPECT_EQ(D().Frame().pointerY, 159);
  D().Type("t");
  EXPECT_TRUE(Uncovered(0, 'T')) << "keys still work";
}

TEST_F(PlayTest, PlayScreenTexts) {
  Start({"tree"}, Game{.level = 7, .list = "MISC2", .name = "ann", .hintsOn = 1});
  EXPECT_TRUE(CountersShow(0, 0, 0));
  EXPECT_TRUE(Shows(66, 193, kLetterColour, 'M'));
  EXPECT_TRUE(Shows(60, 193, kLetterColour, '"'));
  EXPECT_TRUE(Shows(96, 193, kLetterColour, '"'));
  // The name, in capitals, centred on x 154 at 2 pixels a letter, between quotes.
  EXPECT_TRUE(Shows(148, 10, 249, 'A'));
  EXPECT_TRUE(Shows(143, 10, 249, '"'));
  EXPECT_TRUE(Shows(148 + 3 * 6 + 1, 10, 249, '"'));
  EXPECT_TRUE(ShowsNumber(174, 28, 7));
  EXPECT_TRUE(MissesLeftShown(7));
  EXPECT_EQ(GlyphAt(68, 19, kLetterColour), -1) << "no OFF with hints on";
}

// Words longer than the editor stores are drawn closer together so that every place
// stays on the screen.
TEST_F(PlayTest, LongWordFromElsewhereStaysOnTheScreen) {
  Start({"abcdefghijklmnopqrstuvwxy"});
  EXPECT_TRUE(LettersLeftShown(25));
  for (int k = 0; k < 25; ++k) {
    const int x = 137 + 7 * k;
    EXPECT_LE(x + 4, 319);
    EXPECT_TRUE(Shows(x, 62, kBlankColour, '_')) << k;
  }
  D().Type("y");
  EXPECT_TRUE(Shows(137 + 7 * 24, 60, kLetterColour, 'Y'));
}

// A list that gives no word is announced on the play screen, and the game ends with no
// result stored.
TEST_F(PlayTest, ListWithoutAWordEndsTheGameUnrecorded) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
    bool file;
  };
  const Case cases[] = {{"no file", {}, false},
                        {"no entries", {}, true},
                        {"only blank and empty words", {"blank", "", "blank"}, true},
                        {"only words without a letter", {"2 4", "--", " "}, true}};
  for (const Case& c : cases) {
    std::filesystem::remove("BASIC.WRD");
    if (c.file) WriteWords("BASIC.WRD", c.words);
    Start(Game{});
    EXPECT_EQ(Pixel(68, 96), 2) << c.what << ": the notice";
    EXPECT_TRUE(Shows(73, 105, kLetterColour, 'T')) << c.what;
    EXPECT_FALSE(D().Finished()) << c.what;
    D().Key('a', 30);
    EXPECT_TRUE(D().Finished()) << c.what;
    EXPECT_FALSE(std::filesystem::exists("BASIC.SCO")) << c.what;
    driver_.reset();
  }
}

TEST_F(PlayTest, ListEmptiedDuringTheGameEndsItWithItsResult) {
  Start({"ab"});
  D().Type("ab");
  WriteWords("BASIC.WRD", {"blank"});
  D().Type("n");
  EXPECT_EQ(Pixel(68, 96), 2) << "the notice";
  D().Key('a', 30);
  EXPECT_EQ(Pixel(5, 5), fixture::PictureColour("SCORE.PCX"));
  D().Key('a', 30);
  ASSERT_TRUE(D().Finished());
  EXPECT_EQ(StoredTable().best.wordsWon, 1);
}

}  // namespace

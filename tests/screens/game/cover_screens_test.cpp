// The screens that cover the play screen on a function key, and the score screen.
#include <gtest/gtest.h>

#include <fstream>

#include "scores/score_screen.h"
#include "screens/game/play_fixture.h"

namespace {

using namespace play_fixture;

void WriteTable(const std::string& name, const std::vector<ScoreEntry>& entries) {
  std::ofstream out(name, std::ios::binary);
  for (const ScoreEntry& entry : entries) {
    ScoreRecord record{};
    EncodeScoreEntry(entry, record);
    out.write(reinterpret_cast<const char*>(record.data()), kScoreEntrySize);
  }
}

TEST_F(PlayTest, HintAndWordScreensShowTheirTextAndBringThePlayScreenBack) {
  struct Case {
    std::uint8_t key;
    const char* text;
  };
  Start({"tree"});
  D().Type("e");
  for (const Case& c : {Case{kF2, "hint of tree"}, Case{kF3, "tree"}}) {
    const auto before = D().Frame().pixels;
    ForgetSoFar();
    D().Extended(c.key);
    const int width = 6 * static_cast<int>(std::string(c.text).size());
    const int x = 160 - (width / 2 + 4);
    EXPECT_EQ(Pixel(5, 5), 0) << c.text;
    EXPECT_TRUE(Shows(x, 80, 4, c.text[0] - 'a' + 'A')) << c.text;
    EXPECT_TRUE(Shows(83, 180, kLetterColour, 'P')) << c.text;
    EXPECT_EQ(NewSounds(), std::vector<Sound>{Sound::kClick}) << c.text;
    D().Key(' ', 57);
    EXPECT_EQ(D().Frame().pixels, before) << c.text;
    EXPECT_EQ(NewSounds(), std::vector<Sound>{Sound::kClick}) << c.text;
  }
  EXPECT_TRUE(CountersShow(0, 0, 0)) << "looking costs nothing";
  D().Type("tr");
  EXPECT_TRUE(CountersShow(1, 0, 1));
}

TEST_F(PlayTest, HintKeysDoNothingWithHintsOff) {
  Start({"tree"}, Game{.hintsOn = 0});
  EXPECT_TRUE(Shows(68, 19, kLetterColour, 'O'));
  EXPECT_TRUE(Shows(68, 28, kLetterColour, 'O'));
  ForgetSoFar();
  const auto before = D().Frame().pixels;
  D().Extended(kF2);
  D().Extended(kF3);
  EXPECT_EQ(D().Frame().pixels, before);
  EXPECT_TRUE(NewSounds().empty());
  D().Type("e");
  EXPECT_TRUE(Shows(68, 19, kLetterColour, 'O')) << "still OFF after the counters are redrawn";
}

TEST_F(PlayTest, CoverScreensEndOnAKeyOrALeftClick) {
  struct Case {
    const char* what;
    std::function<void(headless::ScreenDriver&)> end;
  };
  const Case cases[] = {
      {"a key", [](headless::ScreenDriver& d) { d.Key('q', 16); }},
      {"an extended key", [](headless::ScreenDriver& d) { d.Extended(72); }},
      {"the left button", [](headless::ScreenDriver& d) { d.Click(100, 150); }},
  };
  Start({"tree"});
  for (const Case& c : cases) {
    for (std::uint8_t key : {kF1, kF2, kF4}) {
      const auto before = D().Frame().pixels;
      D().Extended(key);
      EXPECT_NE(D().Frame().pixels, before) << c.what << " " << int(key);
      D().Click(100, 150, 2);
      EXPECT_NE(D().Frame().pixels, before)
          << c.what << " " << int(key) << ": not the right button";
      c.end(D());
      EXPECT_EQ(D().Frame().pixels, before) << c.what << " " << int(key);
    }
  }
  EXPECT_TRUE(MissesLeftShown(3)) << "nothing was judged";
}

TEST_F(PlayTest, HelpPageShowsItsPicture) {
  Start({"tree"});
  D().Extended(kF1);
  EXPECT_EQ(Pixel(5, 5), fixture::PictureColour("PLAYHLP1.PCX"));
  EXPECT_EQ(Pixel(300, 190), fixture::PictureColour("PLAYHLP1.PCX"));
  D().Key(' ', 57);
  EXPECT_EQ(Pixel(5, 5), PlayColour());
}

// F4 shows the table stored before this game; the play font is back afterwards.
TEST_F(PlayTest, ScoreViewShowsTheStoredTable) {
  Start({"ab"});
  D().Extended(kF4);
  EXPECT_EQ(Pixel(150, 40), fixture::PictureColour("SCORE.PCX")) << "no table yet: no rows";
  D().Key(' ', 57);
  D().Type("ab");
  EXPECT_TRUE(Uncovered(0, 'A')) << "letters are drawn in the play font again";
  D().Type("y");
  D().Key(' ', 57);
  ASSERT_TRUE(D().Finished());

  Start({"ab"});
  D().Extended(kF4);
  EXPECT_TRUE(ShowsNumber(150, 55, 1, 36)) << "the first game's result";
  D().Key(' ', 57);
  D().Key(kEsc, 1);
  LeaveAndCloseScores();
  EXPECT_TRUE(D().Finished());
}

class ScoreScreenTest : public PlayTest {
 protected:
  void Show(const std::string& list) {
    driver_.reset();
    driver_ = std::make_unique<headless::ScreenDriver>([list] {
      test_support::StartedUp started;
      // A menu palette unlike any picture's, to see it set again at the end.
      MenuPalette.fill(7);
      ScoreBoard board;
      ShowScores(list, board);
      kit::Palette shown{};
      kit::GetPalette(0, 256, shown.data());
      const bool menuPaletteSet = shown == MenuPalette;
      return menuPaletteSet && board.fileName == list + ".SCO" ? 0 : 1;
    });
  }
};

TEST_F(ScoreScreenTest, ShowsBothEntriesInTheirColours) {
  WriteTable("MISC4.SCO", {{"ann", 7, 9, 3, "OTHER"}, {"bob", 2, 4, 5, "OTHER"}});
  Show("MISC4");
  struct Row {
    int y, colour;
    char first;
  };
  const Row rows[] = {{40, 35, 'a'},  {55, 36, '7'},  {70, 37, '9'},  {85, 38, '3'},
                      {100, 39, 'M'}, {120, 45, 'b'}, {135, 46, '2'}, {150, 47, '4'},
                      {165, 48, '5'}, {180, 49, 'M'}};
  for (const Row& row : rows) {
    EXPECT_TRUE(Shows(150, row.y, row.colour, row.first)) << "row at y " << row.y;
  }
  // The list shown is the one asked for, cut to five letters.
  EXPECT_TRUE(Shows(150 + 4 * 6, 100, 39, '4'));
  EXPECT_EQ(GlyphAt(150 + 5 * 6, 100, 39), -1);
  D().Key(' ', 57);
  ASSERT_TRUE(D().Finished());
  EXPECT_EQ(D().ExitCode(), 0) << "menu palette set, file name kept";
}

TEST_F(ScoreScreenTest, EndsOnAKeyAnExtendedKeyOrTheLeftButtonOnly) {
  struct Case {
    const char* what;
    std::function<void(headless::ScreenDriver&)> act;
    bool ends;
  };
  const Case cases[] = {
      {"a key", [](headless::ScreenDriver& d) { d.Key('x', 45); }, true},
      {"an arrow key", [](headless::ScreenDriver& d) { d.Extended(72); }, true},
      {"the left button", [](headless::ScreenDriver& d) { d.Click(10, 10); }, true},
      {"the right button", [](headless::ScreenDriver& d) { d.Click(10, 10, 2); }, false},
      {"both buttons", [](headless::ScreenDriver& d) { d.Click(10, 10, 3); }, false},
  };
  for (const Case& c : cases) {
    Show("BASIC");
    EXPECT_EQ(Pixel(150, 40), fixture::PictureColour("SCORE.PCX")) << "no table: no rows";
    c.act(D());
    EXPECT_EQ(D().Finished(), c.ends) << c.what;
    driver_.reset();
  }
}

TEST_F(ScoreScreenTest, ShortTableShowsThePlaceHolder) {
  WriteTable("BASIC.SCO", {{"ann", 3, 4, 2, "BASIC"}});
  Show("BASIC");
  EXPECT_TRUE(Shows(150, 120, 45, 'N'));
  EXPECT_TRUE(Shows(150, 135, 46, '0'));
  D().Key(' ', 57);
}

}  // namespace

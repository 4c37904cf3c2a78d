// The pictures as the game uses them: size and palette, a visible button in every hot
// zone, black where the game clears, and a background that its texts read well on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "art_files.h"

namespace art_test {
namespace {

const char* const kPictures[] = {"MAINMENU.PCX", "MAINHLP1.PCX", "MAINHLP2.PCX", "CONFIG.PCX",
                                 "CONFHLP1.PCX", "CONFHLP2.PCX", "PLAY.PCX",     "PLAYHLP1.PCX",
                                 "SCORE.PCX",    "WORDMENU.PCX", "ERASE.PCX",    "EDITHLP1.PCX",
                                 "EDITHLP2.PCX"};

TEST(Pictures, AreFullScreenWithTheMasterPalette) {
  const auto& master = MasterPalette().rgb;
  for (const char* name : kPictures) {
    SCOPED_TRACE(name);
    const fgi::Picture& picture = Picture(name);
    EXPECT_EQ(picture.left, 0);
    EXPECT_EQ(picture.top, 0);
    EXPECT_EQ(picture.width, 320);
    EXPECT_EQ(picture.height, 200);
    ASSERT_TRUE(picture.hasPalette);
    EXPECT_TRUE(std::equal(master.begin(), master.end(), picture.palette.begin()));
  }
}

// Colours the game draws with, against what they are drawn on.
TEST(Pictures, TheGamesColoursReadWellWhereTheyAreDrawn) {
  const auto& palette = MasterPalette();
  const std::uint8_t* rgb = palette.rgb.data();
  struct Pair {
    int text;
    std::string on;
    double atLeast;
  };
  const Pair pairs[] = {
      {15, "black", 7},      {255, "black", 7},     {4, "black", 3},        {5, "black", 7},
      {130, "black", 2},     {125, "black", 2},     {69, "black", 2},       {255, "dialog", 7},
      {255, "hint_blue", 3}, {1, "paper_light", 3}, {1, "board", 2},        {0, "paper_light", 7},
      {0, "paper", 7},       {15, "board_dark", 7}, {255, "board_dark", 7}, {249, "board", 7},
      {255, "board", 7},     {150, "black", 1.5},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(std::to_string(pair.text) + " on " + pair.on);
    EXPECT_GE(Contrast(rgb, pair.text, palette[pair.on]), pair.atLeast);
  }
  for (int row = 0; row < 5; ++row) {
    EXPECT_GE(Contrast(rgb, 35 + row, palette["board"]), 6) << "best row " << row;
    EXPECT_GE(Contrast(rgb, 45 + row, palette["board"]), 6) << "runner-up row " << row;
  }
}

struct Zone {
  int x1, x2, y1, y2;  // exclusive bounds, as the game tests them
};

// The colour most of the zone's surroundings have, sampled 3 pixels outside it.
int Surroundings(const fgi::Picture& picture, const Zone& zone) {
  std::map<int, int> count;
  for (int x = zone.x1; x <= zone.x2; ++x) {
    ++count[PixelOf(picture, x, zone.y1 - 3)];
    ++count[PixelOf(picture, x, zone.y2 + 3)];
  }
  for (int y = zone.y1; y <= zone.y2; ++y) {
    ++count[PixelOf(picture, zone.x1 - 3, y)];
    ++count[PixelOf(picture, zone.x2 + 3, y)];
  }
  return std::max_element(count.begin(), count.end(),
                          [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

void ExpectButton(const fgi::Picture& picture, const Zone& zone, bool labelled) {
  const std::uint8_t* rgb = picture.palette.data();
  std::map<int, int> count;
  for (int y = zone.y1 + 1; y < zone.y2; ++y)
    for (int x = zone.x1 + 1; x < zone.x2; ++x) ++count[PixelOf(picture, x, y)];
  const int card = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                     return a.second < b.second;
                   })->first;
  EXPECT_GE(Contrast(rgb, card, Surroundings(picture, zone)), 3)
      << "the button stands out from the board";
  int ink = 0;
  for (const auto& [colour, n] : count)
    if (Contrast(rgb, colour, card) >= 3) ink += n;
  if (labelled) {
    EXPECT_GE(ink, 8) << "the label has ink inside the zone";
  }
}

TEST(Pictures, EveryHotZoneHoldsAVisibleButton) {
  struct Screen {
    const char* picture;
    std::vector<Zone> zones;
  };
  std::vector<Zone> config;
  for (int row = 0; row < 8; ++row) {
    config.push_back({20, 50, 30 + 20 * row, 40 + 20 * row});
    config.push_back({70, 110, 30 + 20 * row, 40 + 20 * row});
  }
  config.insert(config.end(), {{130, 160, 30, 40},
                               {130, 160, 50, 60},
                               {180, 210, 30, 40},
                               {180, 210, 50, 60},
                               {230, 290, 30, 60},
                               {130, 160, 130, 140},
                               {130, 160, 170, 180}});
  const Screen screens[] = {
      {"MAINMENU.PCX",
       {{20, 140, 50, 65},
        {20, 140, 75, 90},
        {20, 140, 100, 115},
        {20, 140, 125, 140},
        {20, 140, 150, 165},
        {180, 300, 50, 65},
        {180, 300, 75, 90},
        {180, 300, 100, 115},
        {180, 300, 125, 140},
        {180, 300, 150, 165},
        {99, 221, 174, 191}}},
      {"CONFIG.PCX", config},
      {"WORDMENU.PCX",
       {{99, 221, 60, 77},
        {99, 221, 85, 102},
        {99, 221, 110, 127},
        {99, 221, 135, 152},
        {99, 221, 160, 177}}},
      {"ERASE.PCX", {{100, 220, 60, 75}, {100, 220, 95, 110}}},
  };
  for (const Screen& screen : screens)
    for (const Zone& zone : screen.zones) {
      SCOPED_TRACE(std::string(screen.picture) + " zone x " + std::to_string(zone.x1) + ".." +
                   std::to_string(zone.x2) + " y " + std::to_string(zone.y1) + ".." +
                   std::to_string(zone.y2));
      ExpectButton(Picture(screen.picture), zone, true);
    }
  // The name field is a blank field the player types into: no label inside.
  ExpectButton(Picture("CONFIG.PCX"), {130, 240, 90, 100}, false);
}

TEST(Pictures, AreasTheGameClearsAreBlack) {
  struct Area {
    const char* picture;
    int x1, x2, y1, y2;  // inclusive
  };
  const Area areas[] = {
      {"PLAY.PCX", 295, 315, 5, 30},      // the three counters
      {"PLAY.PCX", 72, 85, 168, 186},     // misses left and letters left
      {"ERASE.PCX", 102, 218, 132, 143},  // the question and "Deleting"
  };
  for (const Area& area : areas) {
    SCOPED_TRACE(area.picture);
    const fgi::Picture& picture = Picture(area.picture);
    for (int y = area.y1; y <= area.y2; ++y)
      for (int x = area.x1; x <= area.x2; ++x)
        ASSERT_EQ(PixelOf(picture, x, y), 0) << x << "," << y;
  }
}

// Where the game writes text straight onto the picture, every pixel under the text has
// to contrast with the text's colour.
TEST(Pictures, TextsTheGameWritesStandOnAPlainBackground) {
  struct Place {
    const char* what;
    const char* picture;
    int x1, x2, y1, y2;  // inclusive area the text's ink can cover
    int colour;
  };
  const Place places[] = {
      {"settings lines", "CONFIG.PCX", 183, 305, 116, 162, 0},
      {"typed name", "CONFIG.PCX", 135, 226, 93, 97, 1},  // large capitals: 3 will do
      {"list name on the word list menu", "WORDMENU.PCX", 127, 215, 31, 39, 0},
      {"list name on the erase screen", "ERASE.PCX", 129, 215, 29, 37, 15},
      {"word letters", "PLAY.PCX", 137, 311, 56, 60, 255},
      {"word blanks", "PLAY.PCX", 137, 311, 62, 62, 15},
      {"tried letters", "PLAY.PCX", 125, 311, 179, 183, 255},
      {"player name", "PLAY.PCX", 100, 210, 6, 10, 249},
      {"level", "PLAY.PCX", 174, 180, 24, 28, 255},
      {"hints off", "PLAY.PCX", 68, 85, 15, 28, 255},
      {"list name", "PLAY.PCX", 60, 100, 189, 193, 255},
      {"best game", "SCORE.PCX", 150, 314, 33, 102, 35},
      {"runner-up", "SCORE.PCX", 150, 314, 113, 182, 45},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.what);
    const double atLeast = place.colour == 1 ? 3 : 4.5;
    const fgi::Picture& picture = Picture(place.picture);
    for (int y = place.y1; y <= place.y2; ++y)
      for (int x = place.x1; x <= place.x2; ++x)
        ASSERT_GE(Contrast(picture.palette.data(), PixelOf(picture, x, y), place.colour), atLeast)
            << x << "," << y;
  }
}

// The board's letters sit in the cells the game hit-tests and strikes out in black.
TEST(Pictures, TheLetterBoardHasEveryLetterInItsCell) {
  struct Cell {
    int from, to, top;
  };
  const Cell cells[] = {{10, 14, 144},   {19, 24, 144},   {28, 32, 144},   {36, 40, 144},
                        {45, 49, 144},   {54, 58, 144},   {63, 68, 144},   {72, 77, 144},
                        {81, 86, 144},   {90, 95, 144},   {99, 104, 144},  {108, 113, 144},
                        {117, 122, 144}, {126, 131, 144}, {135, 140, 144}, {144, 149, 144},
                        {153, 158, 144}, {162, 167, 144}, {171, 177, 144}, {180, 185, 144},
                        {10, 14, 157},   {19, 24, 157},   {27, 32, 157},   {35, 40, 157},
                        {44, 49, 157},   {52, 58, 157}};
  const fgi::Picture& picture = Picture("PLAY.PCX");
  const std::uint8_t* rgb = picture.palette.data();
  const int paper = PixelOf(picture, 9, 146);  // tile paper beside the first cell
  for (const Cell& cell : cells) {
    SCOPED_TRACE("cell x " + std::to_string(cell.from));
    int ink = 0;
    for (int y = cell.top; y <= cell.top + 4; ++y)
      for (int x = cell.from; x <= cell.to; ++x) {
        const int colour = PixelOf(picture, x, y);
        if (colour != paper) ++ink;
        // Black strike marks must show on everything in the cell but the letter's ink.
        if (colour == paper) {
          EXPECT_GE(Contrast(rgb, 0, colour), 7);
        }
      }
    EXPECT_GE(ink, 5);
    // Nothing of the letter lies outside its five rows.
    for (int x = cell.from; x <= cell.to; ++x) {
      EXPECT_EQ(PixelOf(picture, x, cell.top - 1), paper);
      EXPECT_EQ(PixelOf(picture, x, cell.top + 5), paper);
    }
  }
}

}  // namespace
}  // namespace art_test

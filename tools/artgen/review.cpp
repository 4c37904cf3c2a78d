#include "review.h"

#include <string>

#include "png_writer.h"

namespace artgen {

namespace {

void MainMenuTexts(Canvas& c, const Art& art) {  // the quit question
  c.Fill(123, 196, 95, 111, 4);
  c.Box(122, 197, 94, 112, 3);
  c.Box(121, 198, 93, 113, 2);
  c.Box(120, 199, 92, 114, 1);
  c.Text(art.block, 128, 105, 255, "LEAVE Y / N ?");
  c.Box(20, 140, 50, 65, 1);
  c.Box(21, 139, 51, 64, 1);
}

void ConfigTexts(Canvas& c, const Art& art) {
  const char* labels[] = {"LEVEL = ", "WORDS = ", "SOUND = ", "HINTS = ", "NAME  = "};
  const char* values[] = {"5", "BASIC", "ON", "OFF", "MARGARET"};
  for (int i = 0; i < 5; ++i) {
    c.Text(art.block, 183, 120 + 10 * i, 0, labels[i]);
    c.Text(art.block, 225, 120 + 10 * i, 0, values[i]);
  }
  c.Fill(115, 311, 64, 74, 2);
  c.Box(115, 311, 64, 74, 255);
  c.Text(art.block, 120, 71, 255, "PUT NAME.  ENTER OR CLICK WHEN DONE.");
  std::string name = "MARGARETWXYZW";
  for (int i = 0; i < 13; ++i) c.Text(art.block, 135 + 7 * i, 97, 1, name.substr(i, 1));
  c.Box(130, 160, 130, 140, 1);
  c.Box(131, 159, 131, 139, 1);
}

void PlayTexts(Canvas& c, const Art& art) {
  c.Text(art.block, 295, 10, 255, "12");
  c.Text(art.block, 295, 19, 255, "3");
  c.Text(art.block, 295, 28, 255, "15");
  c.Text(art.block, 60, 193, 255, "\"");
  c.Text(art.block, 66, 193, 255, "MISC4");
  c.Text(art.block, 96, 193, 255, "\"");
  std::string name = "MARGARET";
  int x = 154 - 2 * static_cast<int>(name.size());
  int end = c.Text(art.block, x, 10, 249, name);
  c.Text(art.block, x - 5, 10, 249, "\"");
  c.Text(art.block, end + 1, 10, 249, "\"");
  c.Text(art.block, 174, 28, 255, "6");
  c.Text(art.block, 74, 175, 255, "4");
  c.Text(art.block, 74, 184, 255, "3");
  c.Text(art.block, 68, 19, 255, "OFF");
  c.Text(art.block, 68, 28, 255, "OFF");
  std::string word = "strawberries";
  std::string shown = "s_ra__e__ies";
  for (int k = 0; k < static_cast<int>(word.size()); ++k) {
    if (shown[k] == '_') c.Text(art.block, 137 + 10 * k, 62, 15, "_");
    else c.Text(art.block, 137 + 10 * k, 60, 255, std::string(1, static_cast<char>(word[k] - 32)));
  }
  std::string tried = "SEARIKO";
  for (int i = 0; i < static_cast<int>(tried.size()); ++i)
    c.Text(art.block, 125 + 7 * i, 183, 255, tried.substr(i, 1));
  // strike marks on S, K (consonants) and E, A, I, O (vowels)
  for (int sx : {135, 72})
    for (int dy : {0, 2, 4}) c.Text(art.block, sx, 146 + dy, 0, "-");
  for (int sx : {10, 19, 27, 35})
    for (int dy : {0, 2, 4}) c.Text(art.block, sx, 159 + dy, 0, "-");
}

void PlayLeaveTexts(Canvas& c, const Art& art) {
  PlayTexts(c, art);
  c.Fill(140, 213, 95, 111, 2);
  c.Box(139, 214, 94, 112, 255);
  c.Text(art.block, 145, 105, 255, "LEAVE Y / N ?");
}

void ScoreTexts(Canvas& c, const Art& art) {
  const char* best[] = {"Margaret Hollingsworth", "12", "15", "6", "MISC4"};
  const char* second[] = {"NOBODY", "0", "0", "0", "MISC4"};
  for (int i = 0; i < 5; ++i) {
    c.Text(art.simple, 150, 40 + 15 * i, 35 + i, std::string(best[i]).substr(0, 20));
    c.Text(art.simple, 150, 120 + 15 * i, 45 + i, second[i]);
  }
}

void WordMenuTexts(Canvas& c, const Art& art) { c.Text(art.clasic, 127, 37, 0, "MISC4.WRD"); }

void EraseTexts(Canvas& c, const Art& art) {
  c.Text(art.tradit, 129, 35, 15, "MISC4.WRD");
  c.Text(art.tradit, 110, 140, 15, "Are you sure Y / N");
}

}  // namespace

// Every character of the four fonts on one sheet.
void FontSheet(const std::filesystem::path& out, int scale, const Art& art) {
  Canvas canvas(320, 200, art("board"));
  const GlyphFont* fonts[] = {&art.block, &art.simple, &art.tradit, &art.clasic};
  int y = 14;
  for (const GlyphFont* font : fonts) {
    canvas.Text(art.block, 4, y - font->height - 2, art("chalk_yellow"), font->name);
    for (int first = 32; first < 127; first += 48) {
      std::string line;
      for (int c = first; c < first + 48 && c < 127; ++c) line += static_cast<char>(c);
      canvas.Text(*font, 4, y + 8, art("white"), line);
      y += font->height + 4;
    }
    y += 14;
  }
  WritePng(out / "FONTS.png", canvas, art.palette.rgb, scale);
}

void WriteReviewPngs(const std::filesystem::path& out, int scale, const Art& art) {
  std::filesystem::create_directories(out);
  FontSheet(out, scale, art);
  struct Review {
    const char* item;
    const char* file;
    void (*texts)(Canvas&, const Art&);
  };
  const Review reviews[] = {
      {"MAINMENU.PCX", "MAINMENU-quit", MainMenuTexts},
      {"CONFIG.PCX", "CONFIG-texts", ConfigTexts},
      {"PLAY.PCX", "PLAY-texts", PlayTexts},
      {"PLAY.PCX", "PLAY-leave", PlayLeaveTexts},
      {"SCORE.PCX", "SCORE-texts", ScoreTexts},
      {"WORDMENU.PCX", "WORDMENU-texts", WordMenuTexts},
      {"ERASE.PCX", "ERASE-texts", EraseTexts},
  };
  for (const Review& review : reviews)
    for (const PictureProgram& program : Pictures())
      if (program.item == review.item) {
        Canvas canvas(320, 200);
        program.draw(canvas, art);
        review.texts(canvas, art);
        WritePng(out / (std::string(review.file) + ".png"), canvas, art.palette.rgb, scale);
      }
}

}  // namespace artgen

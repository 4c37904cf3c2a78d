// Erasing a word list: "ERASE.PCX" with an Erase and a Return button; Erase asks
// "Are you sure Y / N" and a yes deletes the list's ".WRD" file. The score table stays.
#include "wordlists/erase_word_list.h"

#include <cstdint>

#include "services/file_probes.h"
#include "services/highlight.h"
#include "services/key_codes.h"
#include "services/kit/kit.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "wordlists/word_list_file.h"
#include "wordlists/word_list_menu.h"

namespace {

// Bounds exclusive; the frames are drawn on them and just inside.
using Zone = HotZone;
constexpr Zone kEraseZone{100, 220, 60, 75};
constexpr Zone kReturnZone{100, 220, 95, 110};
// The letters Y and N of the question, on its one-pixel strip y = 140.
constexpr int kQuestionY = 140;
constexpr int kYesMinX = 188, kYesMaxX = 198;
constexpr int kNoMinX = 202, kNoMaxX = 214;

// The frames stay on the screen while the pointer stays in the zone; drawing them again
// on every pass would change nothing but flicker the pointer.
void DrawFrames(const Zone& zone, const Zone*& framed) {
  if (framed == &zone) return;
  framed = &zone;
  kit::SetColor(1);
  kit::MouseVisible(0);
  kit::DrawBox(zone.x1, zone.x2, zone.y1, zone.y2);
  kit::DrawBox(zone.x1 + 1, zone.x2 - 1, zone.y1 + 1, zone.y2 - 1);
  kit::MouseVisible(1);
}

// Covers the question and counts five dots while the file goes.
void DeleteWithDots(std::string_view fileName) {
  kit::MouseVisible(0);
  kit::SetColor(0);
  kit::FillRect(102, 218, 132, 143);
  DeleteWordList(fileName);
  kit::SetColor(15);
  kit::MoveTo(105, kQuestionY);
  kit::DrawFontString("Deleting", 8);
  for (int x = 160; x <= 180; x += 5) {
    kit::MoveTo(x, kQuestionY);
    kit::DrawFontString(".", 1);
    kit::WaitTicks(5);
  }
}

// Runs until yes deletes the file or no declines. With the file already gone, yes does
// nothing and the question stays.
void AskAndErase(std::string_view fileName) {
  static constexpr std::string_view kQuestion = "Are you sure Y / N";
  ClickSound();
  bool asked = false;
  for (;;) {
    kit::WaitTicks(1);
    // Nothing covers the question while it is asked: it is drawn once.
    if (!asked) {
      kit::MoveTo(110, kQuestionY);
      kit::SetColor(15);
      kit::MouseVisible(0);
      kit::DrawFontString(kQuestion, static_cast<int>(kQuestion.size()));
      kit::MouseVisible(1);
      asked = true;
    }
    kit::MouseLimits(178, 213, kQuestionY, kQuestionY);

    // The pointer is read before the key, so that a press is seen by the read that
    // looks at the buttons.
    std::uint8_t key = 0, aux = 0;
    int x = 0, y = 0, buttons = 0;
    kit::MousePosition(x, y, buttons);
    kit::PollKey(key, aux);
    const bool click = buttons == kLeftButton && y == kQuestionY;
    bool yes = false;
    bool no = false;
    if (click && kYesMinX < x && x < kYesMaxX) {
      yes = true;
    } else if (click && kNoMinX < x && x < kNoMaxX) {
      no = true;
    } else if (key == 'Y' || key == 'y') {
      yes = true;
    } else if (key == 'N' || key == 'n') {
      no = true;
    }

    if (yes) {
      ClickSound();
      if (FileExists(fileName)) {
        DeleteWithDots(fileName);
        return;
      }
    } else if (no) {
      ClickSound();
      kit::WaitTicks(1);
      return;
    }
  }
}

}  // namespace

void EraseWordList(std::string_view fileName) {
  const std::string_view name = fileName.substr(0, 9);
  kit::MouseVisible(0);
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("ERASE.PCX", 0, ScreenLibrary);
  // The font stays current after its memory is released, for the question and for the
  // list name the menu draws afterwards.
  LoadedFont font = LoadFont("TRADIT08.FGF");
  kit::SetColor(15);
  kit::MoveTo(129, 35);
  kit::DrawFontString(name, static_cast<int>(name.size()));
  ReleaseFont(font);
  kit::CopyPage(0, 3);
  kit::MouseVisible(1);

  bool clean = true;
  bool done = false;
  const Zone* framed = nullptr;
  while (!done) {
    kit::WaitTicks(1);
    kit::MouseLimits(160, 160, 65, 105);
    int x = 0, y = 0, buttons = 0;
    kit::MousePosition(x, y, buttons);
    if (kEraseZone.Contains(x, y)) {
      DrawFrames(kEraseZone, framed);
      clean = false;
      if (buttons == kLeftButton) {
        AskAndErase(fileName);
        done = true;
      }
    } else if (kReturnZone.Contains(x, y)) {
      DrawFrames(kReturnZone, framed);
      clean = false;
      if (buttons == kLeftButton) {
        ClickSound();
        kit::WaitTicks(1);
        done = true;
      }
    } else if (!clean) {
      kit::MouseVisible(0);
      kit::CopyPage(3, 0);
      kit::MouseVisible(1);
      clean = true;
      framed = nullptr;
    }
  }

  kit::MouseVisible(0);
  ShowWordMenu();
  kit::MouseVisible(1);
}

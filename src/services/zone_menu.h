// A menu screen as data: a table of hot zones, each with the key that also picks it and
// what picking it does, served by one polling loop that owns the rules every menu shares.
//
// One pass of the loop reads the input, then tries the zones in table order; the first
// zone the pointer is in (or whose key came in this pass) takes the pass and no later zone
// is looked at. That zone gets the highlight frame (if no frame is shown yet, or as the
// FrameRule says), and acts when the button state is exactly the left button alone or its
// key came. When the pointer is
// in no zone and the page was changed since the clean copy, the clean copy comes back.
// A screen whose rules differ says so in its MenuRules, with a comment why.
//
// The keyboard reaches every zone too, wherever a key means nothing else on the screen
// (no zone's key, not the leave key): the arrows, Tab and Shift+Tab, Home and End move the
// game's own pointer to the middle of a zone in reading order (top to bottom, then left to
// right), and Enter or Space then counts as the left button alone for that pass. The move
// goes as the hand's would through a gap between zones, so the clean picture comes back
// first and the hover frame shows where the player is.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pc_keys.h"
#include "services/highlight.h"

// One row of a menu's table.
struct MenuZone {
  HotZone area;            // bounds exclusive; the frame is drawn on the same numbers
  pc_keys::Code key{};     // also picks this zone wherever the pointer is; {} for none
  void (*act)(int value);  // what a click (or the key) on the zone does
  int value = 0;           // handed to act: which level, which list...
  // On a screen that ignores a carried button: whether a button still down after the
  // action acts again on the next pass (true) or is ignored until released (false).
  bool repeatsWhileHeld = false;
  // What a screen reader says when the pointer comes to the zone ("Play", "List BASIC");
  // empty: nothing.
  std::string_view spoken{};
};

// Which of the pointer and the keyboard a pass reads first. The kit takes a
// screen that reads without anything changing for one waiting on the player, so the order
// is part of a screen's timing and stays as each screen has always had it.
enum class ReadOrder { kKeyThenPointer, kPointerThenKey };

// When a zone gets its frame.
enum class FrameRule {
  kWhileNoneShown,  // only while no frame is shown: going from one zone straight into
                    // another leaves the first frame standing and draws none
  kEachNewZone,     // whenever the pointer is in another zone than the framed one
};

// The window MouseLimits keeps the pointer in (inclusive).
struct PointerLimits {
  int minX, maxX, minY, maxY;
};

struct MenuRules {
  ReadOrder order = ReadOrder::kKeyThenPointer;
  FrameRule frame = FrameRule::kWhileNoneShown;
  // A button still down from the click that brought up the picture now shown reads as
  // none until released (see NewPicture).
  bool ignoreCarriedButton = true;
  // Set again at the start of every pass, so that they hold after a sub-screen; a screen
  // without them sets its own when it shows its picture.
  const PointerLimits* confineEachPass = nullptr;
  int ticksBeforePass = 0;          // a wait at the start of every pass
  int cleanPage = 0;                // the copy of the picture without a frame (services/pages.h)
  void (*redrawClean)() = nullptr;  // draws what the clean copy lacks, after it is back
  pc_keys::Code leaveKey{};         // leaves the screen after the pass it came in; {} for none
  // Help pages start with the key of the pass that opened them, so an Esc that came with
  // the click on Help closes them at once; otherwise they start afresh.
  bool helpSeesPassKey = false;
};

// What one pass read; actions may look at it and change it.
struct MenuInput {
  std::uint8_t key = 0;
  std::uint8_t aux = 0;
  int x = 0;
  int y = 0;
  int buttons = 0;
};

class ZoneMenu {
 public:
  ZoneMenu(std::span<const MenuZone> zones, const MenuRules& rules)
      : zones_(zones), rules_(rules) {}

  // Starts with no frame and a clean page 0, and passes until an action calls Leave or
  // the leave key comes. openedByClick: the button of the click that brought the screen
  // up may still be down (ignored until released, where the rules say so).
  void Run(bool openedByClick = false);
  void Leave() { leave_ = true; }

  // The screen put up a new picture: no frame is shown and, where the rules say so, a
  // button still down is ignored until released.
  void NewPicture();
  // The screen redrew page 0 without a frame (a zone still under the pointer gets its
  // frame again on the next pass).
  void FrameGone() { framed_ = -1; }

  // The two help pages, the first shown here; on return the key that closed them is
  // cleared, so it does not also count as the screen's leave key.
  void TurnHelp(std::string_view firstPage, std::string_view secondPage);
  // The whole visit to the help pages as the menus make it: a click, the pages on the
  // picture palette, and a click and a dissolve back to the clean copy with the menu
  // palette. The menu still counts the frame that went with the dissolve as shown, so the
  // zone under the pointer gets none until the pointer has left every zone once.
  void ShowHelpPages(std::string_view firstPage, std::string_view secondPage);

  MenuInput input;

 private:
  void IgnoreHeldButton();
  void ReadInput();
  void TakeKeyboardPlay();
  bool KeyMeansSomething() const;
  int ZoneUnderPointer() const;
  void MoveToZone(int index);
  void ReadPointer();
  bool Matches(const MenuZone& zone) const;
  bool KeyCame(pc_keys::Code key) const { return pc_keys::Read(key, input.key, input.aux); }
  void Frame(int index);
  void RestoreClean();
  void SpeakZone(int index);

  std::span<const MenuZone> zones_;
  MenuRules rules_;
  int framed_ = -1;       // the zone whose frame is on page 0, -1 for none
  int spoken_ = -1;       // the zone last announced, -1 for none
  bool changed_ = false;  // page 0 differs from the clean copy
  bool buttonCarried_ = false;
  bool leave_ = false;
};

// The graphics, input and music kit: every operation the screens use, as free functions
// over one kit state (four 320x200 pages, palette, colour, graphics cursor, current font,
// pointer, key buffer, tick clock, music player, 80x25 text screen, video mode).
//
// The kit draws into memory and talks to the outside only through host::Host. Input
// reads (PollKey, MousePosition, KeyWaiting) gather the host's events; when a screen's
// polling loop has gone a whole pass without anything changing, the next read sleeps in
// the host until input arrives, so a screen waiting for the player costs no CPU.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace host {
class Host;
}

namespace kit {

// ---- Set-up -------------------------------------------------------------------------

// Connects the kit to a host and resets every piece of kit state. Must come first.
void Attach(host::Host& host);
// Disconnects; later calls are undefined until the next Attach.
void Detach();
// Shows what is drawn now. Input reads and waits do this anyway; a program that ends, or
// a tool that draws without reading input, calls it to show its last picture.
void PresentNow();

// ---- Modes --------------------------------------------------------------------------

// The mode the program was started in: the terminal. Text console output goes to the
// host's terminal in this mode.
inline constexpr int kTerminalMode = -1;
// 80x25 colour text screen.
inline constexpr int kTextMode = 3;
// 320x200, 256 colours, four video pages.
inline constexpr int kGraphicsMode = 20;

int GetVideoMode();
// Sets a mode: graphics cursor (0, 0), colour 0, pages cleared, pan (0, 0), the pointer
// forgotten (hidden, standard image). Mode 20 loads the standard VGA default palette.
// Mode 3 clears the text screen (light grey on black), cursor shown at (0, 0).
void SetVideoMode(int mode);
// A mode of at least w x h with the given number of pages, or a negative value when the
// display cannot offer one.
int BestMode(int width, int height, int pages);
// Why no mode could be offered, as the system tells it, in one line; empty when it says
// nothing.
std::string DisplayProblem();
void SetTextRows(int rows);
// Clears the text screen (and the terminal in the terminal mode) at exit.
void ResetTextScreen();

// ---- Drawing on page 0 (all clipped to the page) ------------------------------------

void SetColor(int colour);
int GetColor();
void MoveTo(int x, int y);
int GetCursorX();
int GetCursorY();
// A one-pixel outline on the given inclusive bounds.
void DrawBox(int minX, int maxX, int minY, int maxY);
void FillRect(int minX, int maxX, int minY, int maxY);
// Fills page 0 with colour 0.
void ErasePage();
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);

// ---- Pages --------------------------------------------------------------------------

inline constexpr int kPageCount = 4;
void CopyPage(int from, int to);
// Copies the region minX..maxX, minY..maxY of page `from` to page `to` with its
// lower-left corner at (newX, newY); the left edge of the destination is newX rounded
// down to a multiple of 4, plus minX mod 4. Clipped at the page edges.
void TransferRegion(int minX, int maxX, int minY, int maxY, int newX, int newY, int from, int to);
// FadeIn copies the hidden page onto page 0 position by position in a pseudo-random
// order, Stall(delay) per step; with delay 0 the dissolve takes about a third of a second.
void SetHiddenPage(int page);
void FadeIn(int delay);
// Shows page 0 from pixel (x, y).
void Pan(int x, int y);
// Read access to a page, for hosts, tools and tests.
std::span<const std::uint8_t, 64000> Page(int page);

// ---- Palette ------------------------------------------------------------------------

using Palette = std::array<std::uint8_t, 768>;
void GetPalette(int start, int count, std::uint8_t* rgb);
void SetPalette(int start, int count, const std::uint8_t* rgb);
// The standard VGA 256-colour palette that SetVideoMode(20) loads.
const Palette& VgaDefaultPalette();

// ---- Text screen (mode 3) -----------------------------------------------------------

// Row and column count from 0.
void TextLocate(int row, int column);
void TextAttributes(int foreground, int background, int blink);
// Writes the first n characters of text at the text cursor in the current attributes,
// moving the cursor; a write past column 79 continues on the next row.
void TextString(std::string_view text, int n);
void SetTextCursor(int on);
// Scan lines the cursor covers (0..15 of an 8x16 cell).
void SetTextCursorShape(int start, int end);
// Cell (row, column): character in the low byte, attribute in the high byte.
std::uint16_t TextCell(int row, int column);

// ---- Text console (window, colours, writing with wrap and scroll, keys) -------------
// Coordinates of the console are 1-based and relative to its window, as in the
// classic console units; in the terminal mode the output goes to the host's terminal.

void ConsoleWindow(int left, int top, int right, int bottom);  // 1-based screen cells
void ConsoleClear();                                           // window, in background
void ConsoleTextColor(int colour);                             // 0..15
void ConsoleTextBackground(int colour);                        // 0..7
void ConsoleGotoXY(int x, int y);                              // window-relative, 1-based
int ConsoleWhereX();
int ConsoleWhereY();
void ConsoleWrite(std::string_view text);  // wraps at the window edge, scrolls the window
void ConsoleLineEnd();
// Waits for a key and gives its first code; for an extended key the first code is 0 and
// the next call gives its second code (the scan code) without waiting.
std::uint8_t ConsoleReadKey();
// Discards keys waiting in the buffer.
void ConsoleFlushKeys();

// ---- Pointer ------------------------------------------------------------------------

// Resets the pointer: standard arrow image, hidden, limits of the whole screen, at the
// centre. Gives the number of buttons, or -1 when there is no mouse.
int MouseInit();
void MouseVisible(int on);
void MousePosition(int& x, int& y, int& buttons);
// MousePosition's button state is exactly one of these when that button alone is down.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
// Presses of button (0 left, 1 right, 2 middle) since the last call, and where the last
// one happened.
void MouseButtonPresses(int button, int& count, int& x, int& y);
void MouseLimits(int minX, int maxX, int minY, int maxY);
void MouseMove(int x, int y);
// 16 rows of the screen (AND) mask and 16 rows of the cursor (XOR) mask, the top bit of
// each word the leftmost pixel; the hot spot within the 16x16 image.
void MousePointer(const std::uint16_t* screenMask, const std::uint16_t* cursorMask, int hotX,
                  int hotY);
void MouseFinish();

// ---- Keys ---------------------------------------------------------------------------

// key = character code, aux = 0; or key = 0 and aux = scan code for an extended key;
// 0, 0 when no key is waiting.
void PollKey(std::uint8_t& key, std::uint8_t& aux);
// Drops waiting keys, then waits for one key and takes it.
void WaitKey();
// Whether a key is waiting, without taking it.
bool KeyWaiting();
// The letter beyond ASCII that the key taken last (PollKey, ConsoleReadKey) was typed as
// (host::InputSink::Letter), or 0: its character code is then the code page 437 byte of
// the letter, or kLetterWithoutCharacter where the PC had none.
char32_t TypedLetter();
inline constexpr std::uint8_t kLetterWithoutCharacter = 0xFE;
// The character the key taken last stands for, given its character code: the typed
// letter, or the code page 437 character of the code.
char32_t TypedCharacter(std::uint8_t key);
// 0 makes letters arrive as the Shift key alone decides; 1 swaps their case.
void SetCapsLock(int on);

// ---- Players' aids ------------------------------------------------------------------

// What the program waits for (host::Host::TypingWanted): a line of typed text, a letter
// that answers a question, or nothing in particular. A touch screen's keyboard comes up
// for the first two.
enum class Typing { kNone, kLine, kAnswer, kLetter };
void WantTyping(Typing what);
// A short sentence for a player who cannot see the picture (host::Host::Announce), and
// what it is: a new screen, the focus moving, or news that must be heard in full
// (host::Host::Spoken says what each means).
enum class Spoken { kScreen, kFocus, kNews, kTyped };
void Announce(std::string_view text, Spoken kind);
// The language of the program's texts (host::Host::TextsLanguage).
void TextsLanguage(std::string_view tag);

// ---- Time ---------------------------------------------------------------------------

// Ticks of the PC timer, 1193182 / 65536 a second, counted since Attach.
std::uint32_t Ticks();
// Waits until n tick boundaries have passed.
void WaitTicks(int n);
// Stall units in one tick (always fits a signed 16-bit value).
int MeasureSpeed();
// A calibrated delay of n units (MeasureSpeed units make one tick).
void Stall(int n);
// Time of day in hundredths of a second since midnight.
int TimeOfDayHundredths();

// ---- Music --------------------------------------------------------------------------

// Starts a tune in the background and returns at once; ignored while a tune plays.
void PlayMusic(std::string_view tune, int repeat);
bool MusicPlaying();

// ---- Image libraries ----------------------------------------------------------------

// The library's handle, 0 when it cannot be opened.
int OpenLibrary(std::string_view fileName);
// What a check of a whole library finds.
enum class LibraryDamage {
  kNone,
  kUnreadable,        // the file cannot be opened or read
  kEmpty,             // it holds no bytes at all
  kDirectoryPastEnd,  // a directory block, or a slot of one, lies past the end of the file
  kDirectoryLoops,    // the chain of blocks comes back to a block, or has more blocks than
                      // the file has room for
  kItemPastEnd,       // an entry's data lies (partly) past the end of the file
  kFontMissing,       // a font item asked for is not in the library
  kFontDamaged,       // a font item asked for cannot be drawn as its header describes it
};

struct LibraryCheck {
  LibraryDamage damage = LibraryDamage::kNone;
  // The entry's name for kItemPastEnd and the font faults, as stored (up to 12 bytes, up
  // to a NUL), or as asked for when missing.
  std::string item;
  // kFontDamaged: what is wrong with it, in words that follow its name.
  std::string fault;
};

// Reads the library's whole directory, as lookups would, and checks that every block
// and slot read and every entry's data lies inside the file. A block that ends without
// an end slot ends the directory, as it ends a lookup. Then each of fontItems must be
// found, as a lookup finds it, and hold a sound font header.
LibraryCheck CheckLibrary(std::string_view fileName,
                          std::span<const std::string_view> fontItems = {});
// Positions the library at the item and gives its size; -1 read or seek error, -2 no
// such item.
std::int32_t FindLibraryEntry(std::string_view itemName, int handle);
// 0 all read, -1 error, -2 short read.
int ReadBytes(std::uint8_t* buffer, std::int32_t count, int handle);
// Draws the item on page 0: 0 done, -1/-2 as FindLibraryEntry, -3 unknown type or bad item.
int ShowLibraryImage(std::string_view itemName, int flags, int handle);
void CloseFile(int handle);

// ---- Fonts --------------------------------------------------------------------------

// Makes a copy of the font item current; gives a font number of 1 or more.
int InstallFont(std::span<const std::uint8_t> item);
// Draws the first n characters of text at the graphics cursor in the current font and
// colour and moves the cursor to the end of the text.
void DrawFontString(std::string_view text, int n);
int FontStringWidth(std::string_view text, int n);

}  // namespace kit

// The one interface between the game and the platform it runs on, and the guide to
// porting it.
//
// The game (src/) is plain, deterministic C++ that draws into memory; only its kit
// (src/services/kit) calls a host. Everything that touches the outside world goes through
// a Host: the clock, input, pictures, tones, files,
// the terminal and quitting. Hosts: the desktop (platform/sdl), the headless host of tests,
// tools and benchmarks (platform/headless), the browser. platform/common holds what hosts
// may share (tone synthesis, frame composition and scaling, the display fit, the 8x16
// console font, frame pacing, files over POSIX); none of it is required.
//
// Writing a host:
//   1. Implement Host and a FileStore (below); each method says what the game relies on.
//   2. Write the platform's main(): make the host, call the game's one entry function,
//      GameMain(host, argc, argv) from game_main.h, and return the exit code it gives.
//
// How the program runs on a host. The program is written as it was for a PC: every screen
// is a loop that draws, reads input and waits, and GameMain returns only when the player
// quits. The program never hands control back between frames, and a host must not expect
// it to. Every wait of the program (for a key, a click, a tick, the end of an animation)
// ends in Poll, so Poll is the one place where a host may sleep, run its platform's event
// loop or give the thread away; TerminalWaitKey is the other call that may take time. A
// host whose platform owns the thread (the browser) suspends the program inside Poll and
// resumes it there: the browser host yields to the browser with Asyncify. Between two
// Polls the program only computes, draws into memory and calls the quick methods below.
//
// Threading: the game calls a host from one thread only. A host may run its own threads
// (an audio callback, say) but calls back into the game only from inside Poll, on the
// caller's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Microseconds of a monotonic clock. Only differences matter.
using Micros = std::int64_t;
inline constexpr Micros kForever = INT64_MAX;

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

// Everything a host needs to show one picture of the machine's display.
struct Frame {
  enum class Mode { kGraphics, kText };
  Mode mode = Mode::kGraphics;

  // Graphics mode: page 0, 320x200 palette indices, row by row.
  const std::uint8_t* pixels = nullptr;
  // 256 entries of red, green, blue, each 0..63 (6-bit DAC values).
  const std::uint8_t* palette = nullptr;
  // The display starts at this pixel of page 0 (Pan). Rows past the page show colour 0.
  int panX = 0;
  int panY = 0;

  // The pointer, drawn over the picture the way a mouse driver draws it: every screen
  // pixel under the image is ANDed with the screen mask bit (1 keeps, 0 clears) and then
  // XORed with the cursor mask bit, both taken as all-ones or all-zeros of a byte. Row r,
  // bit 15 - c is the pixel (pointerX - hotX + c, pointerY - hotY + r).
  bool pointerVisible = false;
  int pointerX = 0;
  int pointerY = 0;
  int hotX = 0;
  int hotY = 0;
  std::uint16_t screenMask[16] = {};
  std::uint16_t cursorMask[16] = {};

  // Text mode: 80x25 cells, row by row; low byte the code page 437 character, high byte
  // the attribute (bits 0-3 foreground, 4-6 background, 7 blink).
  const std::uint16_t* cells = nullptr;
  // Letters beyond code page 437 (ł, ő, ș), one per cell like `cells`, or null when there
  // are none: a cell whose letter is not 0 shows that letter instead of its character,
  // which then holds the letter's plain form ('l' for ł) for a host that draws only code
  // page 437.
  const char16_t* letters = nullptr;
  int cursorRow = 0;
  int cursorColumn = 0;
  bool cursorVisible = false;
  // Scan lines of the cell, 0..15 on an 8x16 cell, that the cursor covers.
  int cursorStart = 6;
  int cursorEnd = 7;
};

// One note of the PC speaker: a square wave of hz for duration (hz 0 is silence).
struct Tone {
  int hz = 0;
  Micros duration = 0;
};

// What a host hands to the kit from inside Poll.
class InputSink {
 public:
  virtual ~InputSink() = default;
  // A key as a PC keyboard delivers it: character code and scan code. Extended keys
  // (function and cursor keys, Alt combinations) have character code 0.
  virtual void Key(std::uint8_t character, std::uint8_t scan) = 0;
  // A character typed as text that ASCII lacks (é, ł, ß), as the keyboard gives it: the
  // layout's own key, a dead key or compose. ASCII characters come as Key, with their
  // scan code. The program sees it as one key press and takes the whole character where
  // it takes typed text (a name, a word, a hint).
  virtual void Letter(char32_t point) = 0;
  // The pointer's position in 320x200 screen coordinates; may lie outside the screen.
  virtual void PointerAt(int x, int y) = 0;
  // A button went down or up: 0 left, 1 right, 2 middle.
  virtual void Button(int button, bool down) = 0;
};

// ---- Files ----------------------------------------------------------------------------
//
// The program keeps its word lists and score tables, and reads its image libraries, as
// files of one folder that the host chooses (the desktop: the working directory; the
// browser: the page's storage). Names come exactly as the program has them: never empty,
// no NUL inside; a host looks nothing up elsewhere and changes no name.

enum class FileError {
  kNone,
  kNotFound,      // no such file
  kBadPath,       // the name cannot be followed (too long, a file used as a folder, a link loop)
  kTooManyOpen,   // no room for another open file
  kAccessDenied,  // the file is there but cannot be opened so, written or removed
  kNoSpace,       // the device (or the player's share of it) is full
  kReadOnly,      // the device takes no writes (mounted read-only)
  kDeviceError,   // the device failed to read or write (an input/output error)
};

enum class OpenMode {
  kRead,       // an existing file, for reading only
  kReadWrite,  // an existing file, for reading and writing
  kCreate,     // for reading and writing; created empty when missing, never truncated
};

// One open file; destroying it closes it. Offsets are bytes from the start of the file.
// Calls return when done: no call blocks waiting for another program.
class File {
 public:
  virtual ~File() = default;

  // Reads up to size bytes at offset into buffer. Gives the count read, which is short
  // only at the end of the file (0 at or past it), or -1 when the read failed; buffer is
  // unspecified after a failed or short read.
  virtual std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t size) = 0;

  // Writes size bytes at offset, growing the file as needed. Gives the count written: a
  // count short of size means the device is full or failed after that many bytes, and
  // -1 that nothing was written. A written byte is read back at once, but need not
  // survive a crash or a reload until Commit.
  virtual std::int64_t WriteAt(std::int64_t offset, const void* bytes, std::size_t size) = 0;

  // The file's size in bytes, or -1 when it cannot be told (a pipe has none).
  virtual std::int64_t Size() = 0;

  // Cuts the file to size bytes (or lengthens it with zeros): true when done. A program
  // takes back a short write this way.
  virtual bool Truncate(std::int64_t size) = 0;

  // The program has completed a write it wants kept (a whole score table, a whole word
  // entry). A host makes the file durable here, and the name of a file its open made:
  // the desktop syncs it (and, for a new file, its folder) to its disk, the browser saves
  // its storage. True when the file is as safe as the host can make it.
  virtual bool Commit() = 0;

  // Why the last WriteAt that came up short, Truncate or Commit that failed did so, for
  // the program to tell the player; kNone when the host cannot tell.
  virtual FileError LastError() { return FileError::kNone; }
};

struct OpenedFile {
  std::unique_ptr<File> file;  // null when the open failed
  FileError error = FileError::kNone;
};

class FileStore {
 public:
  virtual ~FileStore() = default;

  // Opens the file called name in mode. Opening a file for writing that is marked
  // read-only fails with kAccessDenied, even where the system would let the user write it
  // anyway (an administrator): read-only is read-only here. Only a regular file is a
  // file: a name that holds anything else (a folder, a pipe, a device, a link that leads
  // nowhere) opens in no mode and gives kNotFound, as a missing file does, or with kCreate
  // kAccessDenied (nothing can be made in its place). Nothing waits on another program:
  // an open returns at once whatever the name holds.
  virtual OpenedFile Open(std::string_view name, OpenMode mode) = 0;

  // Removes the file called name: kNone when it is gone.
  virtual FileError Remove(std::string_view name) = 0;
};

// Thrown from Poll when the player ends the program from outside it (closes the window or
// the page). The program unwinds at once and saves nothing; GameMain catches it and
// returns exit code 0.
struct QuitRequested {};

class Host {
 public:
  virtual ~Host() = default;

  // A monotonic clock. Tick and delay arithmetic in the kit is derived from it.
  virtual Micros Now() = 0;

  // The time of day in hundredths of a second since midnight (seeds random draws).
  virtual int TimeOfDayHundredths() = 0;

  // Delivers pending input to sink. When there is none, waits until input arrives or
  // the clock reaches `until` (kForever: the program has nothing to do but wait for
  // input). `until` at or before Now() asks only for what is pending. A host may return
  // early; the kit calls again as needed. This is where the program waits (see the top of
  // this file): a host that must give its thread back to its platform does so here. When
  // the player ends the program from outside it (closes the window), Poll throws
  // QuitRequested.
  virtual void Poll(Micros until, InputSink& sink) = 0;

  // The display changed: show frame. Called at most once per Poll, right before it, and
  // only when something visible changed, so the picture a program waits on is always the
  // one presented last. A host may show it later (at the next display refresh).
  virtual void Present(const Frame& frame) = 0;

  // Starts playing tones now, one after another. The kit never overlaps two tunes.
  virtual void PlayTones(const std::vector<Tone>& tones) = 0;

  // The files of the program's folder. The store lives as long as the host; files opened
  // from it are closed before the host goes away.
  virtual FileStore& Files() = 0;

  // Whether a display that can show the 320x200 graphics screen is available.
  virtual bool DisplayAvailable() = 0;
  // Why DisplayAvailable() said no, as one line for the player that gives the system's
  // reason ("No display could be opened: ..."); empty when there is no more to say.
  virtual std::string DisplayProblem() { return {}; }
  // Whether a pointing device is available.
  virtual bool MouseAvailable() = 0;
  // Moves the real pointer to match a program-requested move (screen coordinates).
  virtual void WarpPointer(int x, int y) = 0;
  // The program has just read the pointer's position and buttons. A host may ignore it;
  // the headless test driver uses it to hold a click down until the program has seen it.
  virtual void PointerRead() {}

  // What the program waits for now (its last call holds): typed text or nothing in
  // particular. kLine: a line of typed text (a name, a word, a hint); kAnswer: a letter
  // that answers the question on screen (Y / N and the like); kNone: the pointer and keys
  // as they come; kLetter: a letter of the play screen's board, a guess. The program calls
  // it when it starts and stops waiting so, never in a loop. A host with an on-screen
  // keyboard brings it up while text is wanted (and may offer buttons for Y and N, or keys
  // for the board's letters, large enough for a finger); a host with a real keyboard may
  // ignore it.
  enum class Typing { kNone, kLine, kAnswer, kLetter };
  virtual void TypingWanted(Typing) {}

  // What a sentence given to Announce is, which tells a host that speaks how it stands to
  // what is still being said.
  enum class Spoken {
    kScreen,  // a screen (or a page of one) opened: what was said about the last is stale
    kFocus,   // the zone or entry the pointer or a key came to: only the latest counts
    kNews,    // a result, the word after a guess, a hint, a question, a changed setting:
              // said in full and in order, never cut off by the focus moving on
    kTyped,   // a character typed into a line, or what a Backspace took from it: said at
              // once, as a character where it is one
  };
  // What a player who cannot see the picture needs to know now, as one short plain
  // sentence: the screen that opened, the zone under the pointer, the word after a guess,
  // a result, a question. Called when that changes, never in a loop; each call replaces
  // the last on a display (a speaking host queues or cuts by kind). A host with a screen
  // reader or a speech service (the browser, the desktop) speaks it; a host may ignore it.
  virtual void Announce(std::string_view, Spoken) {}
  // The language the program's texts (and so its announcements) are written in, as a
  // BCP 47 tag ("en", "pt-BR"): told once at start, before the first Announce, so a host
  // that speaks can pick a voice. A host may ignore it.
  virtual void TextsLanguage(std::string_view) {}

  // The terminal the program was started from (the start-mode text screen): start-up
  // messages go here. colour is a text colour 0..15.
  virtual void TerminalClear() = 0;
  virtual void TerminalWrite(std::string_view text, int colour) = 0;
  // Waits for a key on the terminal; returns at once when no one can press one there.
  virtual void TerminalWaitKey() = 0;
};

}  // namespace host

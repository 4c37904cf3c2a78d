// The desktop host: the game in a window on SDL2, with keyboard, mouse and speaker sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host.h"
#include "posix_files.h"
#include "speech.h"

namespace sdl {
class Video;
class Audio;
class Terminal;
}  // namespace sdl

namespace sdl {

class SdlHost final : public host::Host {
 public:
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  host::Micros Now() override;
  int TimeOfDayHundredths() override;
  void Poll(host::Micros until, host::InputSink& sink) override;
  void Present(const host::Frame& frame) override;
  void PlayTones(const std::vector<host::Tone>& tones) override;
  host::FileStore& Files() override { return files_; }
  bool DisplayAvailable() override;
  std::string DisplayProblem() override;
  bool MouseAvailable() override;
  void WarpPointer(int x, int y) override;
  void TerminalClear() override;
  void TerminalWrite(std::string_view text, int colour) override;
  void TerminalWaitKey() override;
  void TypingWanted(Typing what) override { typing_ = what; }
  void Announce(std::string_view text, Spoken kind) override;
  void TextsLanguage(std::string_view tag) override;

  // Turns speech on (speech.h) before the game starts, as the command line or the
  // desktop's screen reader asks; F12 turns it off and on later.
  void StartSpeech();

  // At the end of the program: a start-up failure that nobody could see on a terminal is
  // shown in a message box before the program ends.
  void FinishTerminal();

 private:
  enum class Handled { kNothing, kInput, kButton };
  Handled HandleEvent(const void* event, host::InputSink& sink);

  // What the game said, and the characters typed, since the last Poll: sent to the speech
  // service in the next Poll once its picture is served, so a round trip to the service
  // never holds up the frame a key or a guess brought.
  struct PendingSpeech {
    std::string text;
    Spoken kind = Spoken::kNews;
    bool character = false;  // a typed character, said by its name
  };
  void Speak(std::vector<PendingSpeech>& due);

  void ToggleSpeech();
  // Tells the terminal, once, why speech is not there; the game plays on.
  void ReportSpeechProblem(const std::string& why);

  std::unique_ptr<sdl::Video> video_;
  std::unique_ptr<sdl::Audio> audio_;
  std::unique_ptr<sdl::Terminal> terminal_;
  // Word lists and score tables are synced to disk when the program completes a write.
  host_common::PosixFiles files_{true};
  bool displayChecked_ = false;
  bool display_ = false;
  bool swallowText_ = false;  // drop the text of a key press already delivered
  bool presented_ = false;    // a frame has been shown since the terminal was last used
  bool playerActed_ = false;  // a key, a button or a pointer move was handed over
  bool pointerKnown_ = false;
  int pointerX_ = 0, pointerY_ = 0;  // where the last pointer event put it
  sdl::Speech speech_;
  std::vector<PendingSpeech> pendingSpeech_;
  std::string lastSaid_;  // said again when speech comes on, so the player knows where they are
  bool speechProblemTold_ = false;
  Typing typing_ = Typing::kNone;  // letters are spoken as they are typed into a line
};

}  // namespace sdl

// The desktop host: the game in a window on SDL2, with keyboard, mouse and speaker sound.
#pragma once

#include <memory>

#include "host.h"
#include "posix_files.h"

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

  // At the end of the program: a start-up failure that nobody could see on a terminal is
  // shown in a message box before the program ends.
  void FinishTerminal();

 private:
  enum class Handled { kNothing, kInput, kButton };
  Handled HandleEvent(const void* event, host::InputSink& sink);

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
};

}  // namespace sdl

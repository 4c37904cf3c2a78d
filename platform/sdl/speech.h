// The game's words spoken through the desktop's speech service (speech-dispatcher), for a
// player who cannot see the window.
//
// The service's client library (libspeechd) is loaded, and a connection made, only when
// speech is turned on: a player who never turns it on has none of it in the process. The
// connection runs in the library's single-threaded mode, so speech adds no thread, and
// between two sentences nothing of it wakes the game. Which sentence may cut which is
// left to the service's priorities (speech.cpp says which kind gets which), so the game
// keeps no timers of its own for it.
#pragma once

#include <string>
#include <string_view>

#include "host.h"

namespace sdl {

class Speech {
 public:
  Speech() = default;
  ~Speech();
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  // Connects to the speech service, loading its library the first time. Gives an empty
  // string when speech is on, else one line that says why there is none.
  std::string TurnOn();
  // Ends the connection; what was already sent is still spoken.
  void TurnOff();
  bool IsOn() const { return connection_ != nullptr; }

  // The language of what is said (a BCP 47 tag), kept for every later connection.
  void Language(std::string_view tag);

  // Says text as the kind of sentence it is. A failed send (the service went away, or
  // kept the game waiting too long) turns speech off; the reason is then given by
  // TakeFailure, once.
  void Say(std::string_view text, host::Host::Spoken kind);
  // Says one typed character (UTF-8) by its name.
  void Character(std::string_view utf8);

  // Why speech stopped since the last call, or empty.
  std::string TakeFailure();

 private:
  bool Check(int result);

  // The library's connection (an SPDConnection, whose type its header names only as a
  // typedef of an unnamed struct); null while speech is off.
  void* connection_ = nullptr;
  std::string language_;
  std::string failure_;
};

}  // namespace sdl

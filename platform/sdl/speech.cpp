#include "speech.h"

#include <dlfcn.h>
#include <libspeechd.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <csignal>
#include <cstdlib>

#include "library_symbol.h"
#include "speech_server_check.h"

namespace sdl {
namespace {

// The library's functions the game calls, found in the library once it is loaded. The
// declarations come from its header; the program does not link it.
struct Library {
  decltype(&spd_open2) open = nullptr;
  decltype(&spd_close) close = nullptr;
  decltype(&spd_say) say = nullptr;
  decltype(&spd_char) character = nullptr;
  decltype(&spd_cancel) cancel = nullptr;
  decltype(&spd_set_language) language = nullptr;
  decltype(&spd_get_default_address) defaultAddress = nullptr;
  decltype(&SPDConnectionAddress__free) freeAddress = nullptr;
};

Library library;
bool loaded = false;

// Loads the library the first time speech is turned on; it stays loaded from then on
// (it brings GLib, which cannot be unloaded safely), but holds nothing while speech is off.
const Library* Load(std::string& problem) {
  if (loaded) return &library;
  void* handle = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    problem = "the speech library libspeechd.so.2 could not be loaded (" +
              std::string(why != nullptr ? why : "not found") +
              "); install speech-dispatcher for speech";
    return nullptr;
  }
  auto find = [&](auto& function, const char* name) { return FindSymbol(handle, function, name); };
  if (!find(library.open, "spd_open2") || !find(library.close, "spd_close") ||
      !find(library.say, "spd_say") || !find(library.character, "spd_char") ||
      !find(library.cancel, "spd_cancel") || !find(library.language, "spd_set_language") ||
      !find(library.defaultAddress, "spd_get_default_address") ||
      !find(library.freeAddress, "SPDConnectionAddress__free")) {
    problem = "the speech library libspeechd.so.2 lacks a function the game needs";
    dlclose(handle);
    return nullptr;
  }
  loaded = true;
  return &library;
}

// How long the game waits for the service to take a sentence. It answers in well under a
// millisecond; one that keeps the game waiting longer is stuck, and speech ends rather
// than the game.
constexpr timeval kReplyTimeout{1, 0};
constexpr int kCheckMilliseconds = 1000;

// The Unix socket the library would connect to (SPEECHD_ADDRESS, or the user's default),
// or empty for a server on the network.
std::string ServerSocket() {
  char* error = nullptr;
  SPDConnectionAddress* address = library.defaultAddress(&error);
  std::free(error);
  if (address == nullptr) return {};
  std::string path;
  if (address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name != nullptr) {
    path = address->unix_socket_name;
  }
  library.freeAddress(address);
  return path;
}

// Why speech cannot be had from the server at path, or empty when the library may go on.
std::string ServerProblem(const std::string& path) {
  switch (CheckSpeechServer(path, kCheckMilliseconds)) {
    case ServerCheck::kAnswers:
    case ServerCheck::kAbsent: return {};
    case ServerCheck::kRefused: return "speech-dispatcher at " + path + " refused the game";
    case ServerCheck::kSilent: return "speech-dispatcher at " + path + " does not answer";
    case ServerCheck::kNonsense:
      return "what listens at " + path + " does not answer as speech-dispatcher does";
  }
  return {};
}

// The priorities of SSIP, by which the service orders what it says (ours and a screen
// reader's alike):
//   message  said in full, after any message before it, and cancels any text waiting;
//   text     said once no message is waiting; a newer text replaces one not yet said.
// A new screen first cancels what the game is still saying about the last one; news (a
// result, a hint, a question) is a message, so the focus moving (text) waits behind it and
// never cuts it off, while focus moves and typed letters replace one another.
SPDPriority PriorityOf(host::Host::Spoken kind) {
  return kind == host::Host::Spoken::kFocus ? SPD_TEXT : SPD_MESSAGE;
}

SPDConnection* Connection(void* connection) { return static_cast<SPDConnection*>(connection); }

}  // namespace

Speech::~Speech() { TurnOff(); }

std::string Speech::TurnOn() {
  if (IsOn()) return {};
  std::string problem;
  if (Load(problem) == nullptr) return problem;
  // A service that goes away while a sentence is on its way must not end the game (a
  // write to a closed connection would raise SIGPIPE, which ends a program by default).
  std::signal(SIGPIPE, SIG_IGN);
  // A server that is there must answer before the library, which waits without end, is
  // let near it; where none is, the library starts one.
  if (const std::string path = ServerSocket(); !path.empty()) {
    if (std::string why = ServerProblem(path); !why.empty()) return why;
  }
  char* error = nullptr;
  connection_ = library.open("wordgallows", "main", nullptr, SPD_MODE_SINGLE, nullptr,
                             /*autospawn=*/1, &error);
  if (connection_ == nullptr) {
    problem = "speech-dispatcher could not be reached (" +
              std::string(error != nullptr ? error : "no reason given") + ")";
    std::free(error);
    return problem;
  }
  std::free(error);
  setsockopt(Connection(connection_)->socket, SOL_SOCKET, SO_RCVTIMEO, &kReplyTimeout,
             sizeof kReplyTimeout);
  setsockopt(Connection(connection_)->socket, SOL_SOCKET, SO_SNDTIMEO, &kReplyTimeout,
             sizeof kReplyTimeout);
  if (!language_.empty()) Check(library.language(Connection(connection_), language_.c_str()));
  failure_.clear();
  return IsOn() ? std::string() : TakeFailure();
}

void Speech::TurnOff() {
  if (!IsOn()) return;
  library.close(Connection(connection_));
  connection_ = nullptr;
}

void Speech::Language(std::string_view tag) {
  language_ = tag;
  if (IsOn()) Check(library.language(Connection(connection_), language_.c_str()));
}

void Speech::Say(std::string_view text, host::Host::Spoken kind) {
  if (!IsOn() || text.empty()) return;
  if (kind == host::Host::Spoken::kScreen && !Check(library.cancel(Connection(connection_))))
    return;
  Check(library.say(Connection(connection_), PriorityOf(kind), std::string(text).c_str()));
}

void Speech::Character(std::string_view utf8) {
  if (!IsOn() || utf8.empty()) return;
  // SSIP names the space; any other character stands for itself.
  const std::string character = utf8 == " " ? "space" : std::string(utf8);
  Check(library.character(Connection(connection_), SPD_TEXT, character.c_str()));
}

bool Speech::Check(int result) {
  if (result >= 0) return true;
  failure_ = "speech-dispatcher stopped answering; speech is off (F12 tries again)";
  TurnOff();
  return false;
}

std::string Speech::TakeFailure() {
  std::string taken;
  taken.swap(failure_);
  return taken;
}

}  // namespace sdl

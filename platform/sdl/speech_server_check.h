// A first word with the speech service before its client library is trusted with the
// game's thread. The library waits for every answer without end, so a server that takes
// the connection and then never answers would freeze the game at the first sentence; this
// check asks it one question on a connection of its own and waits a bounded time.
#pragma once

#include <string>
#include <string_view>

namespace sdl {

// The first reply in what a server sent so far. SSIP replies are lines of a three-digit
// code and text; "NNN-" lines continue a reply, the line "NNN text" ends it. 2xx accepts,
// 3xx to 5xx refuses; anything else is no SSIP.
enum class SsipReply { kIncomplete, kAccepted, kRefused, kMalformed };
SsipReply ReadSsipReply(std::string_view received);

enum class ServerCheck {
  kAnswers,   // it accepted the question in time
  kAbsent,    // nothing listens there (the library may start a server)
  kRefused,   // it answered with an error
  kSilent,    // it took the connection but answered nothing in time, or hung up
  kNonsense,  // it answered with something that is no SSIP reply
};
// Connects to the server's Unix socket at path, sets the client's name and waits up to
// timeoutMs for the reply.
ServerCheck CheckSpeechServer(const std::string& path, int timeoutMs);

}  // namespace sdl

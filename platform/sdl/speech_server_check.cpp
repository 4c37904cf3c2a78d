#include "speech_server_check.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace sdl {
namespace {

// A first reply longer than this is no reply of a speech server.
constexpr std::size_t kLongestReply = 4096;

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Closes the descriptor when the check ends, however it ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

SsipReply ReadSsipReply(std::string_view received) {
  std::size_t start = 0;
  for (std::size_t end; (end = received.find('\n', start)) != std::string_view::npos;
       start = end + 1) {
    std::string_view line = received.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() < 3 || !Digit(line[0]) || !Digit(line[1]) || !Digit(line[2])) {
      return SsipReply::kMalformed;
    }
    if (line.size() > 3 && line[3] == '-') continue;  // the reply goes on
    if (line.size() > 3 && line[3] != ' ') return SsipReply::kMalformed;
    if (line[0] == '2') return SsipReply::kAccepted;
    if (line[0] >= '3' && line[0] <= '5') return SsipReply::kRefused;
    return SsipReply::kMalformed;
  }
  return received.size() > kLongestReply ? SsipReply::kMalformed : SsipReply::kIncomplete;
}

ServerCheck CheckSpeechServer(const std::string& path, int timeoutMs) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return ServerCheck::kAbsent;
  std::memcpy(address.sun_path, path.data(), path.size());
  Descriptor socket_{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  if (socket_.fd < 0) return ServerCheck::kAbsent;
  // A Unix socket connects at once or not at all: no server waits to be asked later.
  if (connect(socket_.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return ServerCheck::kAbsent;
  }
  const std::string_view question = "SET SELF CLIENT_NAME \"wordgallows:wordgallows:check\"\r\n";
  if (send(socket_.fd, question.data(), question.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(question.size())) {
    return ServerCheck::kSilent;
  }

  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string received;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return ServerCheck::kSilent;
    pollfd wait{socket_.fd, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return ServerCheck::kSilent;
    char chunk[512];
    const ssize_t got = recv(socket_.fd, chunk, sizeof chunk, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return ServerCheck::kSilent;  // it hung up
    received.append(chunk, static_cast<std::size_t>(got));
    switch (ReadSsipReply(received)) {
      case SsipReply::kIncomplete: break;
      case SsipReply::kAccepted: return ServerCheck::kAnswers;
      case SsipReply::kRefused: return ServerCheck::kRefused;
      case SsipReply::kMalformed: return ServerCheck::kNonsense;
    }
  }
}

}  // namespace sdl

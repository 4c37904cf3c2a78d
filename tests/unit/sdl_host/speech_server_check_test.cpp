// The first word with a speech server: its replies read line by line, and a server that
// answers, refuses, talks nonsense, hangs up or keeps silent is told apart within the time
// allowed, so the game never waits on it without end.
#include "speech_server_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace sdl {
namespace {

TEST(ReadSsipReply, ReadsTheFirstReplyWhateverComesAfterIt) {
  struct Case {
    std::string received;
    SsipReply reply;
  };
  const Case cases[] = {
      {"", SsipReply::kIncomplete},
      {"208 OK CLIENT NAME SET", SsipReply::kIncomplete},  // no line end yet
      {"208 OK CLIENT NAME SET\r\n", SsipReply::kAccepted},
      {"208 OK CLIENT NAME SET\n", SsipReply::kAccepted},
      {"225-17\r\n", SsipReply::kIncomplete},  // the reply goes on
      {"225-17\r\n225 OK MESSAGE QUEUED\r\n", SsipReply::kAccepted},
      {"200\r\n", SsipReply::kAccepted},
      {"208 OK\r\nnonsense after it\r\n", SsipReply::kAccepted},
      {"300 ERR UNKNOWN\r\n", SsipReply::kRefused},
      {"409-x\r\n409 ERR RATE TOO HIGH\r\n", SsipReply::kRefused},
      {"510 ERR INVALID COMMAND\r\n", SsipReply::kRefused},
      {"hello there\r\n", SsipReply::kMalformed},
      {"\r\n", SsipReply::kMalformed},
      {"20\r\n", SsipReply::kMalformed},
      {"2O8 OK\r\n", SsipReply::kMalformed},
      {"208OK\r\n", SsipReply::kMalformed},
      {"700 EVENT\r\n", SsipReply::kMalformed},
      {"225-17\r\ngarbage\r\n", SsipReply::kMalformed},
      {std::string("208\0 OK\r\n", 9), SsipReply::kMalformed},
      {std::string(5000, '2'), SsipReply::kMalformed},  // no line end ever comes
      {"225-" + std::string(5000, 'x'), SsipReply::kMalformed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadSsipReply(c.received), c.reply) << '"' << c.received.substr(0, 40) << '"';
  }
}

// A server of one connection on a socket in a folder of the test's own: it reads the
// question, sends its chunks one by one with a pause between, then keeps the connection
// open for a while or hangs up.
class OneShotServer {
 public:
  OneShotServer(std::vector<std::string> chunks, bool hangUp) {
    char folder[] = "/tmp/speech_check_XXXXXX";
    folder_ = mkdtemp(folder);
    path_ = folder_ + "/s.sock";
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 1) != 0) {
      ADD_FAILURE() << "cannot listen on " << path_;
    }
    thread_ = std::thread([this, chunks = std::move(chunks), hangUp] {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      char question[256];
      (void)!recv(client, question, sizeof question, 0);
      for (const std::string& chunk : chunks) {
        (void)!send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      if (!hangUp) std::this_thread::sleep_for(std::chrono::milliseconds(600));
      close(client);
    });
  }
  ~OneShotServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    std::filesystem::remove_all(folder_);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string folder_, path_;
  int listener_ = -1;
  std::thread thread_;
};

TEST(CheckSpeechServer, TellsAnswersFromSilenceNonsenseAndHangingUp) {
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
    bool hangUp;
    ServerCheck check;
  };
  const Case cases[] = {
      {"answers", {"208 OK CLIENT NAME SET\r\n"}, false, ServerCheck::kAnswers},
      {"in pieces", {"20", "8 OK CLIENT", " NAME SET\r", "\n"}, false, ServerCheck::kAnswers},
      {"refuses", {"300 ERR\r\n"}, false, ServerCheck::kRefused},
      {"talks nonsense", {"hello there\r\n"}, false, ServerCheck::kNonsense},
      {"keeps silent", {}, false, ServerCheck::kSilent},
      {"starts and stops", {"208 OK"}, false, ServerCheck::kSilent},
      {"hangs up", {}, true, ServerCheck::kSilent},
      {"hangs up halfway", {"225-1\r\n"}, true, ServerCheck::kSilent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneShotServer server(c.chunks, c.hangUp);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CheckSpeechServer(server.Path(), 300), c.check);
    // Never much longer than the time allowed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  }
}

TEST(CheckSpeechServer, NothingListeningIsAbsent) {
  EXPECT_EQ(CheckSpeechServer("/nonexistent/folder/speechd.sock", 300), ServerCheck::kAbsent);
  EXPECT_EQ(CheckSpeechServer("", 300), ServerCheck::kAbsent);
  EXPECT_EQ(CheckSpeechServer("/tmp/" + std::string(200, 'x'), 300), ServerCheck::kAbsent);
}

}  // namespace
}  // namespace sdl

// What a player with a screen reader hears during play, and when the game asks for typed
// answers: the headless host's record of announcements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/game/play_fixture.h"

namespace {

using namespace play_fixture;

class SpokenPlayTest : public PlayTest {
 protected:
  // What was said since the last call.
  std::vector<std::string> Heard() {
    const auto& all = D().Host().Announcements();
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(heard_), all.end());
    heard_ = all.size();
    return fresh;
  }
  std::size_t heard_ = 0;
};

TEST_F(SpokenPlayTest, EveryGuessTellsTheWordTheResultAndTheMissesLeft) {
  Start({"Tea Cup"}, Game{.level = 2});
  const std::vector<std::string> opening = Heard();
  EXPECT_EQ(D().Host().Typing(), host::Host::Typing::kLetter);
  ASSERT_EQ(opening.size(), 1u);
  EXPECT_NE(opening[0].find("Playing list BASIC, level 2"), std::string::npos) << opening[0];
  EXPECT_NE(opening[0].find("blank, blank, blank, space, blank, blank, blank. 2 misses left."),
            std::string::npos)
      << opening[0];

  struct Case {
    const char* typed;
    const char* heard;
  };
  const Case cases[] = {
      {"t", "t: right. Word: t, blank, blank, space, blank, blank, blank. 2 misses left."},
      {"z", "z: wrong. Word: t, blank, blank, space, blank, blank, blank. 1 miss left."},
      {"t", "t was tried before. Word: t, blank, blank, space, blank, blank, blank. 1 miss left."},
      {"c", "c: right. Word: t, blank, blank, space, c, blank, blank. 1 miss left."},
      {"q", "q: wrong. Word lost. The word was Tea Cup."},
  };
  for (const Case& c : cases) {
    D().Type(c.typed);
    const std::vector<std::string> heard = Heard();
    ASSERT_FALSE(heard.empty()) << c.typed;
    EXPECT_EQ(heard.front(), c.heard);
  }
  // The leave question comes last, and waits for a typed answer instead of a letter.
  EXPECT_EQ(D().Host().Announcements().back(), "Leave? Y or N.");
  EXPECT_EQ(D().Host().Typing(), host::Host::Typing::kAnswer);
  D().Type("n");
  // The next word wants a letter of the board again.
  EXPECT_EQ(D().Host().Typing(), host::Host::Typing::kLetter);
  const std::vector<std::string> next = Heard();
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(next.back().rfind("New word of 7 places", 0), 0u) << next.back();
}

// A speaking host orders what it says by kind: the play screen opening cuts short what was
// said before, while the results and the question after a word must be heard in full.
TEST_F(SpokenPlayTest, EachSentenceSaysWhatKindItIs) {
  using Spoken = host::Host::Spoken;
  Start({"ab"}, Game{.level = 1});
  const auto& said = D().Host().Announcements();
  const auto& kinds = D().Host().AnnouncementKinds();
  ASSERT_EQ(said.size(), kinds.size());
  const std::size_t opening = said.size() - 1;
  EXPECT_EQ(said[opening].rfind("Playing list BASIC", 0), 0u) << said[opening];
  EXPECT_EQ(kinds[opening], Spoken::kScreen);
  D().Type("z");  // lost at level 1
  ASSERT_EQ(said.size(), opening + 3);
  ASSERT_EQ(kinds.size(), said.size());
  EXPECT_EQ(said[opening + 1], "z: wrong. Word lost. The word was ab.");
  EXPECT_EQ(kinds[opening + 1], Spoken::kNews);
  EXPECT_EQ(said[opening + 2], "Leave? Y or N.");
  EXPECT_EQ(kinds[opening + 2], Spoken::kNews);
}

TEST_F(SpokenPlayTest, AWonWordAndTheScoreTableAreSaid) {
  Start({"ab"}, Game{.level = 1, .name = "Zed"});
  D().Type("a");
  D().Type("b");
  EXPECT_EQ(Heard().at(2), "b: right. Word won: ab.");
  D().Type("y");
  const std::vector<std::string> table = Heard();
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(
      table.back().rfind("High scores of list BASIC. Best: Zed, 1 word won of 1, level 1.", 0), 0u)
      << table.back();
}

TEST_F(SpokenPlayTest, ALengthOrACountOfOneIsSaidInTheSingular) {
  Start({"a"}, Game{.level = 1});
  const std::vector<std::string> opening = Heard();
  ASSERT_EQ(opening.size(), 1u);
  EXPECT_NE(opening[0].find("New word of 1 place: blank. 1 miss left."), std::string::npos)
      << opening[0];
}

}  // namespace

// The rules every menu shares, on a menu of three plain zones over a black picture: which
// zone takes a pass, when it acts, when its frame is drawn and when the clean copy returns.
#include "services/zone_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless_driver/screen_driver.h"
#include "kit/kit.h"
#include "services/pages.h"

namespace {

using headless::ScreenDriver;

std::vector<int> acted;  // the value of every zone that acted, in order
void Record(int value) { acted.push_back(value); }

constexpr MenuZone kZones[] = {
    {{10, 50, 10, 30}, {}, Record, 0},
    {{60, 100, 10, 30}, pc_keys::kF1, Record, 1},
    {{50, 60, 10, 30}, {}, Record, 2, /*repeatsWhileHeld=*/true},  // between the other two
};
constexpr int kFrame = 1;

class ZoneMenuTest : public ::testing::Test {
 protected:
  void Start(FrameRule frame = FrameRule::kWhileNoneShown, bool openedByClick = false) {
    acted.clear();
    rules_.frame = frame;
    rules_.cleanPage = page::kMenuClean;
    rules_.leaveKey = leaveKey_;
    driver_.reset();  // one kit, one host at a time
    driver_ = std::make_unique<ScreenDriver>([this, openedByClick] {
      kit::SetVideoMode(kit::kGraphicsMode);
      kit::MouseInit();
      kit::CopyPage(page::kShown, page::kMenuClean);
      if (openedByClick) kit::WaitKey();  // the test holds the button down meanwhile
      ZoneMenu menu(kZones, rules_);
      menu.Run(openedByClick);
      return 0;
    });
  }
  ScreenDriver& D() { return *driver_; }
  bool Framed(const HotZone& z) {
    return D().Pixel(z.x1, z.y1) == kFrame && D().Pixel(z.x2, z.y2) == kFrame &&
           D().Pixel(z.x1 + 1, z.y1 + 1) == kFrame && D().Pixel(z.x1 + 2, z.y1 + 2) != kFrame;
  }
  bool Clean() {
    for (const MenuZone& zone : kZones)
      if (D().Pixel(zone.area.x1, zone.area.y1) != 0) return false;
    return true;
  }

  MenuRules rules_;
  pc_keys::Code leaveKey_ = pc_keys::kEsc;
  std::unique_ptr<ScreenDriver> driver_;
};

TEST_F(ZoneMenuTest, APointerInsideFramesTheZoneAndOutsideEveryZoneBringsBackTheCleanCopy) {
  Start();
  D().MovePointer(30, 20);
  EXPECT_TRUE(Framed(kZones[0].area));
  D().MovePointer(10, 20);  // on the bound: outside, bounds are exclusive
  EXPECT_TRUE(Clean());
  EXPECT_TRUE(acted.empty());
}

TEST_F(ZoneMenuTest, OnlyTheLeftButtonAloneActs) {
  struct Case {
    int buttons;
    bool acts;
  };
  for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, false}, Case{5, false}}) {
    SCOPED_TRACE(c.buttons);
    Start();
    D().Click(30, 20, c.buttons);
    EXPECT_EQ(acted, c.acts ? std::vector<int>{0} : std::vector<int>{});
  }
}

TEST_F(ZoneMenuTest, TheFirstMatchingZoneTakesThePassAndALaterZonesKeyIsLost) {
  Start();
  D().MovePointer(30, 20);
  D().Extended(pc_keys::kF1.scan);
  EXPECT_TRUE(acted.empty());
  D().MovePointer(30, 40);  // outside every zone the key picks its zone and acts
  D().Extended(pc_keys::kF1.scan);
  EXPECT_EQ(acted, std::vector<int>{1});
}

TEST_F(ZoneMenuTest, StraightIntoAnotherZoneDrawsAFrameOnlyWhereTheRulesSay) {
  for (FrameRule rule : {FrameRule::kWhileNoneShown, FrameRule::kEachNewZone}) {
    Start(rule);
    D().MovePointer(30, 20);
    D().MovePointer(80, 20);
    EXPECT_TRUE(Framed(kZones[0].area));  // the first frame stays either way
    EXPECT_EQ(Framed(kZones[1].area), rule == FrameRule::kEachNewZone);
  }
}

TEST_F(ZoneMenuTest, AButtonCarriedFromTheOpeningClickIsIgnoredUntilReleased) {
  Start(FrameRule::kWhileNoneShown, /*openedByClick=*/true);
  D().Press(1);
  D().MovePointer(30, 20);
  D().Key(pc_keys::kSpace);  // the menu starts with the button down on zone 0
  D().MovePointer(31, 20);
  EXPECT_TRUE(acted.empty());
  D().Release();
  D().Click(30, 20);
  EXPECT_EQ(acted, std::vector<int>{0});
}

TEST_F(ZoneMenuTest, AfterActingAHeldButtonActsAgainOnlyOnAZoneThatRepeats) {
  Start();
  D().MovePointer(30, 20);
  D().Press(1);
  ASSERT_EQ(acted, std::vector<int>{0});
  D().MovePointer(80, 20);  // zone 1 does not take a button carried over from zone 0
  EXPECT_EQ(acted, std::vector<int>{0});
  D().Release();
  D().MovePointer(55, 20);
  D().Press(1);
  D().MovePointer(56, 20);  // zone 2 repeats while held
  EXPECT_GE(acted.size(), 3u);
  EXPECT_EQ(acted.back(), 2);
}

TEST_F(ZoneMenuTest, TheLeaveKeyEndsTheMenuAfterThePassItCameIn) {
  Start();
  D().Key(pc_keys::kEsc);
  EXPECT_TRUE(D().Finished());
}

TEST_F(ZoneMenuTest, TheKeyboardMovesInReadingOrderAndEnterClicks) {
  Start();
  D().MovePointer(30, 20);
  D().Key(pc_keys::kTab);  // the zone between the other two comes next, left to right
  EXPECT_TRUE(Framed(kZones[2].area));
  EXPECT_FALSE(Framed(kZones[0].area));
  D().Key(pc_keys::kEnter);
  D().Key(pc_keys::kTab);
  D().Key(pc_keys::kSpace);
  EXPECT_EQ(acted, (std::vector<int>{2, 1}));
}

TEST_F(ZoneMenuTest, AKeyWithAMeaningOnTheScreenKeepsIt) {
  leaveKey_ = pc_keys::kSpace;
  Start();
  D().MovePointer(30, 20);
  D().Key(pc_keys::kSpace);  // leaves, and clicks nothing
  EXPECT_TRUE(D().Finished());
  EXPECT_TRUE(acted.empty());
}

}  // namespace

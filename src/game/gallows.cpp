#include "game/gallows.h"

#include <cstdint>
#include <string>

#include "game/play_layout.h"
#include "kit/kit.h"
#include "services/pages.h"
#include "services/sound_effects.h"

namespace {

constexpr int kWalkStep = 5;
// On a machine measured below this many Stall units a tick, rope frames last a third of
// a tick instead of a whole one.
constexpr int kFastMachine = 4000;
constexpr int kWalkFlag = 0;

struct GallowsState {
  int library = 0;
  int speed = 0;
  int walkDelay = 0;
  int ropeDelay = 0;
  int ropeX = play_layout::kRopeX;
  int ropeY = play_layout::kFirstRopeBottom;
  int ropeFrame = 1;
  std::array<bool, kGallowsFlags> stepDone{};
};

GallowsState gallows;

void DrawSprite(std::string_view item, int x, int y) {
  kit::MoveTo(x, y);
  kit::ShowLibraryImage(item, 0, gallows.library);
}

void RestoreGallowsArea() {
  kit::TransferRegion(9, 100, 62, 139, 9, 139, page::kPlayClean, page::kShown);
  kit::TransferRegion(100, 190, 75, 139, 100, 139, page::kPlayClean, page::kShown);
}

void WalkToGallows() {
  static constexpr std::array<std::string_view, 4> kCycle = {"MAN3.SPR", "MAN1.SPR", "MAN2.SPR",
                                                             "MAN1.SPR"};
  int x = play_layout::kManStartX;
  for (int round = 0; round < 4; ++round) {
    for (std::string_view frame : kCycle) {
      RestoreGallowsArea();
      x -= kWalkStep;
      DrawSprite(frame, x, play_layout::kFeetRow);
      StepSound();
      kit::Stall(gallows.walkDelay);
    }
  }
  RestoreGallowsArea();
  DrawSprite("MAN.SPR", play_layout::kManUnderRopeX, play_layout::kFeetRow);
}

void LowerRope(int frames) {
  for (int i = 0; i < frames; ++i) {
    kit::TransferRegion(68, 74, 51, 96, 74, 100, page::kPlayClean, page::kShown);
    DrawSprite(RopeFrameName(gallows.ropeFrame), gallows.ropeX, gallows.ropeY);
    gallows.ropeY += 2;
    ++gallows.ropeFrame;
    StepSound();
    kit::Stall(gallows.ropeDelay);
  }
}

void HangingSequence() {
  RestoreGallowsArea();
  DrawSprite("ROPE23.SPR", 71, play_layout::kFeetRow);
  kit::Stall(gallows.ropeDelay);
  RestoreGallowsArea();
  DrawSprite("ROPE24.SPR", 72, play_layout::kFeetRow);
  kit::Stall(gallows.ropeDelay);
  RestoreGallowsArea();
  DrawSprite("ROPE25.SPR", 72, play_layout::kFeetRow);
  kit::Stall(gallows.ropeDelay);
  // The hanged man is pulled up two pixels a frame, the background strip with him.
  int y = play_layout::kFeetRow;
  for (int i = 0; i < 24; ++i) {
    kit::TransferRegion(71, 83, 102, 138, 71, y, page::kPlayClean, page::kShown);
    DrawSprite("ROPE26.SPR", 72, y - 2);
    StepSound();
    y -= 2;
    kit::Stall(gallows.ropeDelay);
  }
}

constexpr GallowsCell Walk() { return {GallowsStep::kWalk, 0, kWalkFlag}; }
constexpr GallowsCell Rope(int frames, int flag) { return {GallowsStep::kRope, frames, flag}; }
constexpr GallowsCell None() { return {}; }

}  // namespace

const std::array<std::array<GallowsCell, kMaxLevel - 1>, kMaxLevel> kGallowsTable = {{
    {{{GallowsStep::kWalkRopeAndHang, kAllRopeFrames, -1},
      None(),
      None(),
      None(),
      None(),
      None(),
      None()}},
    {{Walk(),
      {GallowsStep::kRopeAndHang, kAllRopeFrames, -1},
      None(),
      None(),
      None(),
      None(),
      None()}},
    {{Walk(), Rope(11, 1), Rope(11, 2), None(), None(), None(), None()}},
    {{Walk(), Rope(7, 3), Rope(7, 4), None(), None(), None(), None()}},
    {{Walk(), Rope(5, 5), Rope(5, 6), Rope(5, 7), None(), None(), None()}},
    {{Walk(), Rope(4, 8), Rope(4, 9), Rope(5, 10), Rope(5, 11), None(), None()}},
    {{Walk(), Rope(3, 12), Rope(4, 13), Rope(4, 14), Rope(4, 15), Rope(4, 16), None()}},
    {{Walk(), Rope(3, 17), Rope(3, 18), Rope(3, 19), Rope(3, 20), Rope(3, 21), Rope(3, 22)}},
}};

std::string RopeFrameName(int frame) { return "ROPE" + std::to_string(frame) + ".SPR"; }

void StartGallows(int animateLibrary, int speed) {
  gallows.library = animateLibrary;
  gallows.speed = speed;
}

void ResetGallows() {
  DrawSprite("MAN.SPR", play_layout::kManStartX, play_layout::kFeetRow);
  gallows.stepDone.fill(false);
  gallows.ropeX = play_layout::kRopeX;
  gallows.ropeY = play_layout::kFirstRopeBottom;
  gallows.ropeFrame = 1;
}

void AdvanceGallows(int level, int misses) {
  // The speed is a signed 16-bit figure.
  const auto speed = static_cast<std::int16_t>(gallows.speed);
  gallows.walkDelay = speed;
  gallows.ropeDelay = speed >= kFastMachine ? speed : speed / 3;

  kit::MouseVisible(0);
  if (level >= 1 && level <= kMaxLevel && misses >= 1 && misses < kMaxLevel) {
    const GallowsCell& cell =
        kGallowsTable[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(misses - 1)];
    switch (cell.step) {
      case GallowsStep::kNone: break;
      case GallowsStep::kWalk:
      case GallowsStep::kRope: {
        bool& done = gallows.stepDone[static_cast<std::size_t>(cell.flag)];
        if (!done) {
          if (cell.step == GallowsStep::kWalk) {
            WalkToGallows();
          } else {
            LowerRope(cell.ropeFrames);
          }
          done = true;
        }
        break;
      }
      case GallowsStep::kWalkRopeAndHang: WalkToGallows(); [[fallthrough]];
      case GallowsStep::kRopeAndHang:
        LowerRope(cell.ropeFrames);
        HangingSequence();
        kit::MouseVisible(1);
        return;
    }
  }
  if (misses == level) HangingSequence();
  kit::MouseVisible(1);
}

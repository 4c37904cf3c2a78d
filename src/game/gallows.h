// The gallows scene of the play screen: the man walking to the gallows at the first miss,
// the rope lowered over the later misses, the hanging at the miss that loses the word.
// How the rope frames spread over the misses depends on the level.
#pragma once

#include <array>
#include <string>
#include <string_view>

enum class GallowsStep {
  kNone,
  kWalk,             // the walk, once per word (one flag shared by levels 2 to 8)
  kRope,             // lower the rope by `ropeFrames`, once per word
  kWalkRopeAndHang,  // level 1: all of it at the one miss, and the word is lost
  kRopeAndHang,      // level 2, second miss: all the rope, then the hanging
};

struct GallowsCell {
  GallowsStep step = GallowsStep::kNone;
  int ropeFrames = 0;
  // The one-shot flag of a step played once per word (-1 for the others).
  int flag = -1;
};

inline constexpr int kMaxLevel = 8;
inline constexpr int kGallowsFlags = 23;
inline constexpr int kAllRopeFrames = 22;

// Cell [level - 1][misses - 1]: the step the miss count calls for at that level. At the
// miss count equal to the level the hanging sequence follows.
extern const std::array<std::array<GallowsCell, kMaxLevel - 1>, kMaxLevel> kGallowsTable;

// Once per game: the library "ANIMATE.FGI" holding the sprites, and the Stall units in
// one clock tick that pace the animation.
void StartGallows(int animateLibrary, int speed);
// At the start of every word, on the freshly restored play screen: the man standing.
void ResetGallows();
// After every judged letter, with the word's miss count already updated.
void AdvanceGallows(int level, int misses);

// Sprite item name of rope frame n: "ROPE7.SPR".
std::string RopeFrameName(int frame);

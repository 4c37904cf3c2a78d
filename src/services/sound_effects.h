// The six sound effects. Each plays only while SoundOn is 1.
#pragma once

#include <string_view>

inline constexpr std::string_view kClickTune = "T255 O6 L64 C$";
inline constexpr std::string_view kBuzzTune = "T255 O0 L10 CPCPC$";
inline constexpr std::string_view kRepeatTune = "T255 O0 L10 C$";
inline constexpr std::string_view kWinTune = "T255 O4 L10 CPPDPEPCPC O3 PB O4 PC O6 PPCPCPC$";
inline constexpr std::string_view kLoseTune = "T255 O1 L10 APAPAP DDDDDDDDD$";
inline constexpr std::string_view kStepTune = "T255 O1 L60 A$";

void ClickSound();   // then WaitTicks(2)
void BuzzSound();    // then WaitTicks(1)
void RepeatSound();  // then WaitTicks(1)
void WinTune();      // then WaitTicks(1)
void LoseTune();
void StepSound();

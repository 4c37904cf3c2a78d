// The four video pages and what each screen keeps on them. Page 0 is the one shown; the
// others hold clean copies to restore from and screens saved under a dialog. Uses that
// share a page never overlap in time: a screen's copy is made again whenever it comes back.
#pragma once

namespace page {

inline constexpr int kShown = 0;

// The main menu's picture, and the configuration screen's while it is open.
inline constexpr int kMenuClean = 1;

inline constexpr int kWordMenuClean = 2;
inline constexpr int kPlayClean = 2;          // the play screen without a cover
inline constexpr int kUnderQuitQuestion = 2;  // the main menu under its quit question
inline constexpr int kUnderNamePrompt = 2;    // the configuration screen under the name prompt

inline constexpr int kUnderConfigurationHelp = 3;
inline constexpr int kEraseClean = 3;
// The play screen under a cover: help, a hint, the word, the score table, the quit question.
inline constexpr int kUnderPlayCover = 3;

}  // namespace page

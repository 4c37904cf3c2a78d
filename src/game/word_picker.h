// Draws the words of a game at random from its word list, each usable entry once per
// cycle. The chosen entry is left in the current word list entry (word and hint).
#pragma once

#include <string_view>

enum class PickResult {
  kPicked,  // the current entry holds the new word
  kNoFile,  // the list file is missing: nothing changed
  kNoWord,  // the list has no entry that can be played ("blank", empty words and words
            // without a letter only)
};

// Forgets what the game has played so far. Once at the start of every game.
void ResetPickHistory();

// Picks the next word of the list. A usable entry has a word that is not exactly "blank"
// and holds at least one letter (so it is not empty); none is played twice in one cycle, and once
// all have been played a new cycle starts. The generator is seeded from the time of day once per
// call.
PickResult PickWord(std::string_view listId);

// Words accepted in the current cycle (0 again once a cycle has ended).
int PicksInCycle();

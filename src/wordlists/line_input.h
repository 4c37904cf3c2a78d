// The editor's one-line text field on the 80x25 text screen.
#pragma once

#include <string>

// Reads a line into a field at (column, row), 1-based and relative to the console's text
// window, of at most maxLetters letters in at most maxBytes bytes of UTF-8 (the file's
// field), and gives the text typed, in UTF-8.
//
// - Keys already waiting are dropped and a held mouse button is waited out first.
// - Characters 32..128 and the letters beyond ASCII that the keyboard types are added
//   while there is room; extended keys (arrows, function keys) and other control codes
//   are swallowed.
// - Backspace removes the last letter, all of it, and blanks the whole field.
// - After every key the text is shown in yellow on blue; the console keeps those colours.
// - Enter or the left button end the field, and so do Esc or the right button: either
//   way the text typed so far is given back.
// - The text cursor is a full block while typing and is hidden at the end.
std::string LineInput(int column, int row, int maxLetters, int maxBytes);

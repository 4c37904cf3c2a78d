// The editor's "Not saved" line: when an entry the user typed could not be written, the
// text screen says so and why ("Not saved: the disk is full") on a row neither editor
// screen uses otherwise, and the line stays until the next key. The screen then goes on
// as it would have.
#pragma once

#include <string_view>

// Shows the line for a write that gave writeResult (0: the entry was kept, and nothing is
// shown) to the list called fileName.
void ShowIfNotSaved(int writeResult, std::string_view fileName);
// A key (or a mouse button that ends a field) came: the line, if shown, goes away.
void HideNotSaved();

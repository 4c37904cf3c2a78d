#include "wordlists/editor_text.h"

#include "services/screen_text.h"

void ClearCells(int column, int row, int count) {
  WriteTextAt(column, row, kBlack, kBlack, 0, std::string(static_cast<std::size_t>(count), ' '));
}

// A build without ICU (the web page) folds by the tables the native build wrote from
// ICU's answers (fold_table.h), so it keeps and refuses the words the desktop does.
#include "fold_table.h"
#include "fold_text.h"

bool CanFold() { return true; }

std::string ForeignScript(std::string_view utf8) { return fold_table::Script(utf8); }

std::string FoldToAscii(std::string_view utf8, std::string_view language) {
  return fold_table::Fold(utf8, language);
}

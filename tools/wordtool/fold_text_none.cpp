// A native build without ICU folds nothing: every character outside ASCII stays, and the
// entry rules refuse it by name, as they do under --no-fold.
#include "fold_text.h"

bool CanFold() { return false; }

std::string ForeignScript(std::string_view) { return {}; }

std::string FoldToAscii(std::string_view utf8, std::string_view) { return std::string(utf8); }

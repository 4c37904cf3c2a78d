// The word list tool: brings text word lists and KVTML vocabulary files into the game's
// .WRD files, writes .WRD files out as text or KVTML, and checks which entries the game
// cannot play.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "entry_rules.h"

// The game's version, which the tools share.
#ifndef GAME_VERSION
#define GAME_VERSION "unknown"
#endif
inline constexpr const char* kToolVersion = GAME_VERSION;

// Exit statuses of the tool.
inline constexpr int kToolDone = 0;
inline constexpr int kToolProblemsFound = 1;  // nothing could be written, or check found faults
inline constexpr int kToolFailed = 2;         // wrong command, or a file could not be used

// Reads the text list or KVTML vocabulary file `in` and writes it as the word list `out`,
// replacing it. Words and hints are folded to the board's letters, long hints shortened,
// and entries that still cannot be written left out (with --strict: nothing is written
// unless every entry can be written as it stands). The report names every entry that was
// changed or refused, with its line, and counts them; it goes to `report`, or whole to
// the file `reportFile` with only its end on `report`. Failures to read or write go to
// `err`. A half-written list is never left behind.
int ImportWords(const std::string& in, const std::string& out, const ImportOptions& options,
                std::ostream& report, std::ostream& err,
                const std::optional<std::string>& reportFile = std::nullopt);

// Writes the word list `in` as text, or as a KVTML vocabulary file when `out` ends in
// .kvtml (in `language`, English when empty): to the file `out`, or as text to `report`
// without one.
int ExportWords(const std::string& in, const std::optional<std::string>& out, std::ostream& report,
                std::ostream& err, const std::string& language = {});

// Lists the entries of the word list `in` that cannot be won on the board.
int CheckWords(const std::string& in, std::ostream& report, std::ostream& err);

// The whole command line after the program name.
int RunWordTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The word list tool: brings text word lists into the game's .WRD files, writes .WRD
// files out as text, and checks which entries the game cannot play.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The game's version, which the tools share.
#ifndef GAME_VERSION
#define GAME_VERSION "unknown"
#endif
inline constexpr const char* kToolVersion = GAME_VERSION;

// Exit statuses of the tool.
inline constexpr int kToolDone = 0;
inline constexpr int kToolProblemsFound = 1;  // faulty words; nothing was written
inline constexpr int kToolFailed = 2;         // wrong command, or a file could not be used

// Reads the text list `in` and writes it as the word list `out`, replacing it. Writes
// nothing unless every line is right; the faults go to `err` with the line numbers.
// A KVTML vocabulary file is read too; its words that cannot be played are left out.
int ImportWords(const std::string& in, const std::string& out, std::ostream& report,
                std::ostream& err);

// Writes the word list `in` as text: to the file `out`, or to `report` without one.
int ExportWords(const std::string& in, const std::optional<std::string>& out,
                std::ostream& report, std::ostream& err);

// Lists the entries of the word list `in` that cannot be won on the board.
int CheckWords(const std::string& in, std::ostream& report, std::ostream& err);

// The whole command line after the program name.
int RunWordTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The program from start to end: start-up checks, the graphics mode, the mouse, the
// palettes and the screen library; the main menu; then shutdown in the reverse order.
#pragma once

#include <span>
#include <string_view>

// Runs the program with its command-line arguments (without the program's own name) and
// gives the exit code: 0 after a normal quit, 1 after a failed start-up check.
int RunProgram(std::span<const std::string_view> arguments);
// The same with main's arguments.
int RunProgram(int argc, char** argv);

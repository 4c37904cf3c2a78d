// The game as a host runs it: the one function a platform's main() calls.
#pragma once

#include "host.h"

// Attaches the kit to host, runs the program with main's arguments and detaches again;
// gives the exit code. A quit the host asks for from Poll ends the program at once with
// exit code 0.
int GameMain(host::Host& host, int argc, char** argv);

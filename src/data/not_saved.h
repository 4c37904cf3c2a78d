// Why a file the player made could not be kept, in the player's words, for the line the
// editor and the score screen show when a write fails.
#pragma once

#include <string>
#include <string_view>

// From the error code of a failed file operation (kit::file_error): "the disk is full",
// "the disk is read-only", "the disk reported an error", or, for a file that may not be
// written (and any other failure), "BASIC.WRD cannot be written".
std::string WhyNotSaved(int fileError, std::string_view fileName);

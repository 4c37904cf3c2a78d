// Whether a file of the working directory can be opened for reading and writing.
#pragma once

#include <string_view>

bool FileMissing(std::string_view name);
bool FileExists(std::string_view name);

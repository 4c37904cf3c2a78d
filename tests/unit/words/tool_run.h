// The word tool run as its command line would run it, with what it printed kept apart.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "word_tool.h"

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunWordTool(args, out, err);
  return {status, out.str(), err.str()};
}

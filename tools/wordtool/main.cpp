// wordtool: the command-line word list tool. See word_tool.h, or run wordtool --help.
#include <iostream>
#include <string>
#include <vector>

#include "word_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunWordTool(args, std::cout, std::cerr);
}

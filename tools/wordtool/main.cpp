// wordtool: the command-line word list tool. See word_tool.h, or run wordtool --help.
#include <iostream>
#include <string>
#include <vector>

#include "environment_language.h"
#include "headless/headless_host.h"
#include "kit/kit.h"
#include "word_tool.h"

int main(int argc, char** argv) {
  // The report and the messages in the teacher's language.
  host_common::ChooseLanguageFromEnvironment();
  // The tool reads and writes lists with the game's own list code, which keeps its files
  // through the kit's host: the headless one, whose files are the paths as given.
  headless::HeadlessHost host;
  kit::Attach(host);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = RunWordTool(args, std::cout, std::cerr);
  kit::Detach();
  return status;
}

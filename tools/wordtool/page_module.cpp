// The word tool as a module of its own for the web page's word-list panel (wordtool.js and
// wordtool.wasm, loaded only when the panel is used). It is the same tool as the command
// line's: the page writes the chosen file into the module's own in-memory files, runs a
// command, and reads back the list and the report. The game's module stays as it is: no
// exceptions in its code, no second state of the kit beside the game's.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_host.h"
#include "kit/kit.h"
#include "translation/translation.h"
#include "word_tool.h"

namespace {

std::string output;  // what the last command wrote to its standard output
std::string errors;  // and to its errors

}  // namespace

// Runs the tool with the arguments of `lines`, one a line; gives its exit status.
extern "C" EMSCRIPTEN_KEEPALIVE int word_tool_run(const char* lines) {
  std::vector<std::string> args;
  std::istringstream in(lines ? lines : "");
  for (std::string arg; std::getline(in, arg);) args.push_back(arg);
  // Emscripten starts with a umask that takes every permission away, and its files keep
  // to permissions: the tool's new files would be written with none and refuse the
  // writes. A shell's usual mask, as the command line has.
  ::umask(022);
  std::ostringstream out, err;
  int status = kToolFailed;
  // The tool reads and writes lists with the game's own list code, through the kit's host:
  // the headless one, whose files are the module's files.
  headless::HeadlessHost host;
  kit::Attach(host);
  try {
    status = RunWordTool(args, out, err);
  } catch (const std::exception& error) {
    err << "wordtool: " << error.what() << "\n";
  }
  kit::Detach();
  output = out.str();
  errors = err.str();
  return status;
}

// Chooses the language of the tool's messages and report, as the page's own language is
// chosen: `catalogue` names a file in the module's files that holds the language's compiled
// catalogue (the .mo the page fetched), or is empty where the module carries its
// catalogues or the language is English. The file is read once and may be removed after.
// Answers whether the language's texts were taken; English is spoken where they were not.
extern "C" EMSCRIPTEN_KEEPALIVE int word_tool_language(const char* language,
                                                       const char* catalogue) {
  const std::string code = language ? language : "";
  if (!catalogue || !*catalogue) return translation::SetLanguage(code) ? 1 : 0;
  std::ifstream file(catalogue, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
  return translation::UseCatalogue(code, std::move(bytes)) ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* word_tool_output() { return output.c_str(); }
extern "C" EMSCRIPTEN_KEEPALIVE const char* word_tool_errors() { return errors.c_str(); }

// man_names: writes a man page of the game in another language: the page as it is, with
// the line under NAME ("wordtool \- bring your own words ...") in that language, which is
// what apropos and man -k show.
//
//   man_names <language> <page> <translated page>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "translation/translation.h"

namespace {

struct PageName {
  std::string_view command;
  std::string_view description;
};

// The descriptions of the NAME lines of dist/, as the pages write them.
constexpr PageName kPages[] = {
    {"wordgallows", TrNoop("guess the word letter by letter before the rope comes down")},
    {"wordtool", TrNoop("bring your own words into Word Gallows, and look after its word lists")},
    {"fgi", TrNoop("pack, list and unpack the image libraries of Word Gallows")},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: man_names <language> <page> <translated page>\n");
    return 2;
  }
  if (!translation::SetLanguage(argv[1])) {
    std::fprintf(stderr, "man_names: no catalogue of the language %s\n", argv[1]);
    return 2;
  }
  std::ifstream in(argv[2]);
  std::ostringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  bool found = false;
  for (const PageName& name : kPages) {
    const std::string line = std::string(name.command) + " \\- " + std::string(name.description);
    const std::size_t at = page.find("\n.SH NAME\n" + line + "\n");
    if (at == std::string::npos) continue;
    const std::size_t start = at + std::string_view("\n.SH NAME\n").size();
    page.replace(start, line.size(),
                 std::string(name.command) + " \\- " + std::string(Tr(name.description)));
    found = true;
  }
  if (!in || !found) {
    std::fprintf(stderr, "man_names: %s has no NAME line of the game's pages\n", argv[2]);
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << page;
  return out ? 0 : 1;
}

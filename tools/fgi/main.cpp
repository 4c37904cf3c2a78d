// fgi: packs, lists and unpacks image library files.
//
//   fgi pack OUT.FGI NAME=FILE[:TYPE[:WIDTH]]...   items in the order given; a file
//                                                  ending in .pcx is type 1, others type 0
//   fgi list LIB.FGI                               name, type, width, size, one per line
//   fgi extract LIB.FGI NAME OUT                   a PCX item as a PNG, others as raw bytes
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fgi_commands.h"
#include "fgi_writer.h"

namespace {

constexpr const char* kUsage =
    "usage: fgi pack OUT.FGI NAME=FILE[:TYPE[:WIDTH]]...\n"
    "       fgi list LIB.FGI\n"
    "       fgi extract LIB.FGI NAME OUT\n"
    "       fgi --help | --version\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

bool EndsWithPcx(const std::string& file) {
  return file.size() >= 4 && fgi::UpperCase(file.substr(file.size() - 4)) == ".PCX";
}

// Takes a trailing ":number" off an item argument, if there is one.
bool TakeNumber(std::string& argument, int& value) {
  const std::size_t colon = argument.rfind(':');
  if (colon == std::string::npos || colon + 1 == argument.size()) return false;
  const std::string digits = argument.substr(colon + 1);
  if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6)
    return false;
  value = std::stoi(digits);
  argument.erase(colon);
  return true;
}

fgi::Item ParseItem(const std::string& arg) {
  const std::size_t eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) throw std::runtime_error("expected NAME=FILE: " + arg);
  fgi::Item item;
  item.name = arg.substr(0, eq);
  std::string file = arg.substr(eq + 1);
  int first = 0, second = 0;
  if (TakeNumber(file, second)) {
    if (TakeNumber(file, first)) {
      item.type = first;
      item.width = second;
    } else {
      item.type = second;
    }
  } else {
    item.type = EndsWithPcx(file) ? fgi::kPcxItem : fgi::kRawItem;
  }
  item.bytes = fgi::ReadFileBytes(file);
  return item;
}

int Pack(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::vector<fgi::Item> items;
  for (int i = 3; i < argc; ++i) items.push_back(ParseItem(argv[i]));
  fgi::WriteLibrary(argv[2], items);
  return 0;
}

int List(int argc, char** argv) {
  if (argc != 3) return Usage();
  fgi::ListLibrary(argv[2], std::cout);
  return 0;
}

int Extract(int argc, char** argv) {
  if (argc != 5) return Usage();
  if (fgi::ExtractItem(argv[2], argv[3], argv[4])) return 0;
  std::cerr << "fgi: no item " << fgi::UpperCase(argv[3]) << " in " << argv[2] << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  try {
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (command == "--version") {
      std::cout << "fgi " << GAME_VERSION << '\n';
      return 0;
    }
    if (command == "pack") return Pack(argc, argv);
    if (command == "list") return List(argc, argv);
    if (command == "extract") return Extract(argc, argv);
    return Usage();
  } catch (const std::exception& e) {
    std::cerr << "fgi: " << e.what() << '\n';
    return 1;
  }
}

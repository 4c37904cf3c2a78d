// fgi: packs, lists and unpacks image library files.
//
//   fgi pack OUT.FGI NAME=FILE[:TYPE[:WIDTH]]...   items in the order given; a file
//                                                  ending in .pcx is type 1, others type 0
//   fgi list LIB.FGI                               name, type, width, size, one per line
//   fgi extract LIB.FGI NAME OUT                   a PCX item as a PNG, others as raw bytes
#include <png.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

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

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool EndsWithPcx(const std::string& file) {
  return file.size() >= 4 && Upper(file.substr(file.size() - 4)) == ".PCX";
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

void WritePng(const std::string& path, const fgi::Picture& picture) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    throw std::runtime_error("cannot encode " + path);
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colours(256);
  for (int i = 0; i < 256; ++i) {
    // 6-bit DAC values to 8 bits; without a palette the indices show as grey levels.
    auto widen = [](int v) { return static_cast<png_byte>(v << 2 | v >> 4); };
    if (picture.hasPalette) {
      colours[i] = {widen(picture.palette[i * 3]), widen(picture.palette[i * 3 + 1]),
                    widen(picture.palette[i * 3 + 2])};
    } else {
      colours[i] = {static_cast<png_byte>(i), static_cast<png_byte>(i),
                    static_cast<png_byte>(i)};
    }
  }
  png_set_PLTE(png, info, colours.data(), 256);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y)
    png_write_row(png, picture.pixels.data() + static_cast<std::size_t>(y) * picture.width);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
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
  for (const fgi::Item& item : fgi::ReadLibrary(argv[2]))
    std::cout << item.name << '\t' << item.type << '\t' << item.width << '\t'
              << item.bytes.size() << '\n';
  return 0;
}

int Extract(int argc, char** argv) {
  if (argc != 5) return Usage();
  const std::string name = Upper(argv[3]);
  for (const fgi::Item& item : fgi::ReadLibrary(argv[2])) {
    if (item.name != name) continue;
    if (item.type == fgi::kPcxItem)
      WritePng(argv[4], fgi::DecodePcx(item.bytes));
    else
      fgi::WriteFileBytes(argv[4], item.bytes);
    return 0;
  }
  std::cerr << "fgi: no item " << name << " in " << argv[2] << '\n';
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

#include "fgi_commands.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "fgi_writer.h"

namespace fgi {
namespace {

void WritePng(const std::string& path, const Picture& picture) {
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
      colours[i] = {static_cast<png_byte>(i), static_cast<png_byte>(i), static_cast<png_byte>(i)};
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

}  // namespace

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void ListLibrary(const std::filesystem::path& library, std::ostream& out) {
  for (const Item& item : ReadLibrary(library))
    out << item.name << '\t' << item.type << '\t' << item.width << '\t' << item.bytes.size()
        << '\n';
}

bool ExtractItem(const std::filesystem::path& library, const std::string& name,
                 const std::filesystem::path& out) {
  const std::string wanted = UpperCase(name);
  for (const Item& item : ReadLibrary(library)) {
    if (item.name != wanted) continue;
    if (item.type == kPcxItem) WritePng(out.string(), DecodePcx(item.bytes));
    else WriteFileBytes(out, item.bytes);
    return true;
  }
  return false;
}

}  // namespace fgi

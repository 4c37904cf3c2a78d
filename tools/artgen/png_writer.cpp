#include "png_writer.h"

#include <stdexcept>

#ifdef ARTGEN_WITH_PNG

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace artgen {

void WritePng(const std::filesystem::path& path, const Canvas& canvas,
              const std::array<std::uint8_t, 768>& palette, int scale) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed for " + path.string());
  }
  png_init_io(png, file.get());
  const int width = canvas.Width() * scale, height = canvas.Height() * scale;
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int index = canvas.At(x / scale, y / scale);
      for (int k = 0; k < 3; ++k) {
        int value = palette[index * 3 + k];
        row[static_cast<size_t>(x) * 3 + k] = static_cast<png_byte>((value << 2) | (value >> 4));
      }
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace artgen

#else  // built without libpng: the libraries still build, only the review renders are missing

namespace artgen {

void WritePng(const std::filesystem::path&, const Canvas&, const std::array<std::uint8_t, 768>&, int) {
  throw std::runtime_error("artgen was built without libpng: no PNG output");
}

}  // namespace artgen

#endif

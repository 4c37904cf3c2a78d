#include "png_writer.h"

#include <stdexcept>

#ifdef ARTGEN_WITH_PNG

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace artgen {

namespace {

// Writes rows of `width` pixels of `format` given by `row(y, out)`.
template <typename RowFunction>
void EncodePng(const std::filesystem::path& path, int width, int height, int format, int channels,
               RowFunction row) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed for " + path.string());
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, format, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> bytes(static_cast<size_t>(width) * channels);
  for (int y = 0; y < height; ++y) {
    row(y, bytes.data());
    png_write_row(png, bytes.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace

void WritePng(const std::filesystem::path& path, const Canvas& canvas,
              const std::array<std::uint8_t, 768>& palette, int scale) {
  const int width = canvas.Width() * scale, height = canvas.Height() * scale;
  EncodePng(path, width, height, PNG_COLOR_TYPE_RGB, 3, [&](int y, png_byte* row) {
    for (int x = 0; x < width; ++x) {
      int index = canvas.At(x / scale, y / scale);
      for (int k = 0; k < 3; ++k) {
        int value = palette[index * 3 + k];
        row[static_cast<size_t>(x) * 3 + k] = static_cast<png_byte>((value << 2) | (value >> 4));
      }
    }
  });
}

void WriteRgbaPng(const std::filesystem::path& path, int width, int height,
                  const std::vector<std::uint8_t>& rgba) {
  const size_t stride = static_cast<size_t>(width) * 4;
  EncodePng(path, width, height, PNG_COLOR_TYPE_RGB_ALPHA, 4, [&](int y, png_byte* row) {
    std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(stride * y), stride, row);
  });
}

}  // namespace artgen

#else  // built without libpng: the libraries still build, only the review renders are missing

namespace artgen {

void WritePng(const std::filesystem::path&, const Canvas&, const std::array<std::uint8_t, 768>&,
              int) {
  throw std::runtime_error("artgen was built without libpng: no PNG output");
}

void WriteRgbaPng(const std::filesystem::path&, int, int, const std::vector<std::uint8_t>&) {
  throw std::runtime_error("artgen was built without libpng: no PNG output");
}

}  // namespace artgen

#endif

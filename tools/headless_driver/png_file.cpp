#include "headless_driver/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

// 0..63 -> 0..255, so that 63 is full white.
std::uint8_t Expand(std::uint8_t dac) { return static_cast<std::uint8_t>((dac & 63) * 255 / 63); }

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool WritePng(const std::string& path, std::span<const std::uint8_t> pixels,
              std::span<const std::uint8_t, 768> palette) {
  if (pixels.size() < static_cast<std::size_t>(kWidth * kHeight)) return false;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }

  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
  for (std::size_t i = 0; i < static_cast<std::size_t>(kWidth * kHeight); ++i) {
    const std::uint8_t* entry = palette.data() + pixels[i] * 3;
    rgb[i * 3 + 0] = Expand(entry[0]);
    rgb[i * 3 + 1] = Expand(entry[1]);
    rgb[i * 3 + 2] = Expand(entry[2]);
  }
  std::vector<png_bytep> rows(kHeight);
  for (int y = 0; y < kHeight; ++y) rows[y] = rgb.data() + static_cast<std::size_t>(y) * kWidth * 3;

  // libpng reports errors by longjmp; nothing with a destructor is created below this.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

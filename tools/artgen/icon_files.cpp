#include "icon_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "art.h"
#include "png_writer.h"

namespace artgen {

namespace {

// The sizes freedesktop icon themes are searched at; 16 to 256 covers menus, docks and
// software centres.
constexpr int kPngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes a web app manifest names: a phone's home screen and its splash screen.
constexpr int kWebSizes[] = {192, 512};

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

Rgba ColourOf(int index, const std::array<std::uint8_t, 768>& palette) {
  if (index == kIconClear) return {};
  auto eight = [&](int k) {
    const int value = palette[static_cast<std::size_t>(index) * 3 + k];
    return static_cast<std::uint8_t>((value << 2) | (value >> 4));
  };
  return {eight(0), eight(1), eight(2), 255};
}

// The icon at `size` pixels: each output pixel is the area-weighted mean of the source
// pixels it covers (colours weighted by their opacity), so whole multiples stay crisp
// copies and smaller sizes blend lines instead of dropping them.
std::vector<std::uint8_t> Resample(const Canvas& icon, int size,
                                   const std::array<std::uint8_t, 768>& palette) {
  const int source = icon.Width();
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Work in units of 1 / (source * size) so every edge falls on a whole number.
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = y * source / size; sy * size < (y + 1) * source; ++sy) {
        const int h = std::min((sy + 1) * size, (y + 1) * source) - std::max(sy * size, y * source);
        for (int sx = x * source / size; sx * size < (x + 1) * source; ++sx) {
          const int w =
              std::min((sx + 1) * size, (x + 1) * source) - std::max(sx * size, x * source);
          const Rgba c = ColourOf(icon.At(sx, sy), palette);
          const double weight = static_cast<double>(w) * h * c.a / 255.0;
          r += c.r * weight;
          g += c.g * weight;
          b += c.b * weight;
          a += weight;
        }
      }
      const double area = static_cast<double>(source) * source;
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      if (a > 0) {
        out[0] = static_cast<std::uint8_t>(r / a + 0.5);
        out[1] = static_cast<std::uint8_t>(g / a + 0.5);
        out[2] = static_cast<std::uint8_t>(b / a + 0.5);
      }
      out[3] = static_cast<std::uint8_t>(255.0 * a / area + 0.5);
    }
  }
  return rgba;
}

std::string Hex(const Rgba& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// One rectangle per run of equal pixels in a row, drawn without smoothing, so the SVG is
// the pixel art itself at any size.
std::string Svg(const Canvas& icon, const std::array<std::uint8_t, 768>& palette) {
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.Width() << "\" height=\""
      << icon.Height() << "\" viewBox=\"0 0 " << icon.Width() << " " << icon.Height()
      << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < icon.Height(); ++y) {
    for (int x = 0; x < icon.Width();) {
      const int index = icon.At(x, y);
      int end = x + 1;
      while (end < icon.Width() && icon.At(end, y) == index) ++end;
      if (index != kIconClear) {
        svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
            << "\" height=\"1\" fill=\"" << Hex(ColourOf(index, palette)) << "\"/>\n";
      }
      x = end;
    }
  }
  svg << "</svg>\n";
  return svg.str();
}

// The window icon as source: a letter a pixel, so the drawing stays readable in a diff.
std::string WindowIconSource(const Canvas& icon, const std::array<std::uint8_t, 768>& palette) {
  std::map<int, char> letters;
  for (const std::uint8_t index : icon.Pixels()) letters.emplace(index, ' ');
  char next = 'a';
  std::string alphabet, colours;
  for (auto& [index, letter] : letters) {
    letter = index == kIconClear ? '.' : next++;
    const Rgba c = ColourOf(index, palette);
    char argb[16];
    std::snprintf(argb, sizeof argb, "0x%02X%02X%02X%02Xu", c.a, c.r, c.g, c.b);
    alphabet += letter;
    colours += std::string(colours.empty() ? "" : ", ") + argb;
  }
  std::ostringstream source;
  source
      << "// The game's icon, one letter a pixel; each letter stands for the ARGB colour at its\n"
         "// place in kIconColours. Written by artgen --icon from assets/art/icon.cpp: change the\n"
         "// drawing there and copy the new file here (a test compares the two).\n"
      << "inline constexpr int kIconSize = " << icon.Width() << ";\n"
      << "inline constexpr char kIconLetters[] = \"" << alphabet << "\";\n"
      << "inline constexpr std::uint32_t kIconColours[] = {" << colours << "};\n"
      << "inline constexpr const char* kIconRows[kIconSize] = {\n";
  for (int y = 0; y < icon.Height(); ++y) {
    source << "    \"";
    for (int x = 0; x < icon.Width(); ++x) source << letters.at(icon.At(x, y));
    source << "\",\n";
  }
  source << "};\n";
  return source.str();
}

// The icon for a home screen that cuts icons to its own shape (a circle, a rounded
// square): opaque black, the page's background, with the icon at the largest whole
// multiple that stays inside the safe circle of 80% of the width, centred.
std::vector<std::uint8_t> Maskable(const Canvas& icon, int size,
                                   const std::array<std::uint8_t, 768>& palette) {
  const int safe = static_cast<int>(size * 0.8 / std::sqrt(2.0));
  const int inner = std::max(1, safe / icon.Width()) * icon.Width();
  const std::vector<std::uint8_t> drawn = Resample(icon, inner, palette);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  const int at = (size - inner) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      out[3] = 255;
      if (x < at || y < at || x >= at + inner || y >= at + inner) continue;
      const std::uint8_t* in = &drawn[(static_cast<std::size_t>(y - at) * inner + (x - at)) * 4];
      // Over black: the colour weighted by its opacity.
      for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>(in[k] * in[3] / 255);
    }
  }
  return rgba;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void WriteIconFiles(const std::filesystem::path& out, const std::string& name, const Canvas& icon,
                    const std::array<std::uint8_t, 768>& palette) {
  for (const int size : kPngSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const auto path = out / "hicolor" / folder / "apps" / (name + ".png");
    std::filesystem::create_directories(path.parent_path());
    WriteRgbaPng(path, size, size, Resample(icon, size, palette));
  }
  std::filesystem::create_directories(out / "web");
  for (const int size : kWebSizes) {
    WriteRgbaPng(out / "web" / ("icon-" + std::to_string(size) + ".png"), size, size,
                 Resample(icon, size, palette));
  }
  WriteRgbaPng(out / "web" / "icon-maskable-512.png", 512, 512, Maskable(icon, 512, palette));
  WriteText(out / "hicolor" / "scalable" / "apps" / (name + ".svg"), Svg(icon, palette));
  WriteText(out / "window_icon_art.inc", WindowIconSource(icon, palette));
}

}  // namespace artgen

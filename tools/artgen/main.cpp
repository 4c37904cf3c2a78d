// artgen: builds the game's artwork from the sources in assets/.
//
//   artgen --assets DIR --out GAMEDIR        writes PCXLIB.FGI, ANIMATE.FGI and FONTLIB.FGI
//   artgen --assets DIR --png OUTDIR [--scale N]
//                                            renders every picture and sprite to PNG, and
//                                            in review/ the screens with the game's texts
//   artgen --assets DIR --icon OUTDIR        the game's icon: PNG files at the icon theme
//                                            sizes, an SVG, and the window icon's pixels
//
// DIR is the assets folder (palette/, fonts/). Fonts become raw items, pictures PCX items
// with the master palette, sprites pixel-run items.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "art.h"
#include "facts/game_files.h"
#include "fgi_writer.h"
#include "icon_files.h"
#include "png_writer.h"
#include "review.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

struct Options {
  fs::path assets, out, png, icon;
  int scale = 1;
};

Options ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--assets") options.assets = value;
    else if (flag == "--out") options.out = value;
    else if (flag == "--png") options.png = value;
    else if (flag == "--icon") options.icon = value;
    else if (flag == "--scale") options.scale = std::stoi(value);
    else throw std::runtime_error("unknown option " + flag);
  }
  if (options.assets.empty() ||
      (options.out.empty() && options.png.empty() && options.icon.empty()))
    throw std::runtime_error(
        "usage: artgen --assets DIR (--out GAMEDIR | --png OUTDIR [--scale N] | --icon OUTDIR)");
  if (options.scale < 1 || options.scale > 8) throw std::runtime_error("--scale takes 1..8");
  return options;
}

void WriteLibraries(const fs::path& out, const Palette& palette,
                    const std::vector<GlyphFont>& fonts, const Art& art) {
  fs::create_directories(out);
  std::vector<fgi::Item> fontItems;
  for (const GlyphFont& font : fonts)
    fontItems.push_back({font.name, fgi::kRawItem, 0, EncodeFontItem(font)});
  fgi::WriteLibrary(out / game_files::kFontLibrary, fontItems);

  std::vector<fgi::Item> pictures;
  for (const PictureProgram& program : Pictures()) {
    Canvas canvas(320, 200);
    program.draw(canvas, art);
    pictures.push_back(
        {program.item, fgi::kPcxItem, 0, fgi::EncodePcx(canvas.Pixels(), 320, 200, palette.rgb)});
  }
  fgi::WriteLibrary(out / game_files::kScreenLibrary, pictures);

  std::vector<fgi::Item> sprites;
  for (const SpriteImage& sprite : Sprites(art))
    sprites.push_back(
        {sprite.item, fgi::kPixelRunItem, sprite.image.Width(),
         fgi::EncodePixelRuns(sprite.image.Pixels(), sprite.image.Width(), sprite.image.Height())});
  fgi::WriteLibrary(out / game_files::kAnimationLibrary, sprites);
}

void WritePngs(const fs::path& out, int scale, const Palette& palette, const Art& art) {
  fs::create_directories(out);
  for (const PictureProgram& program : Pictures()) {
    Canvas canvas(320, 200);
    program.draw(canvas, art);
    WritePng(out / (program.item.substr(0, program.item.find('.')) + ".png"), canvas, palette.rgb,
             scale);
  }
  for (const SpriteImage& sprite : Sprites(art))
    WritePng(out / (sprite.item.substr(0, sprite.item.find('.')) + ".png"), sprite.image,
             palette.rgb, scale);
  WriteReviewPngs(out / "review", scale, art);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = ParseArguments(argc, argv);
    Palette palette = MasterPalette(options.assets / "palette" / "roles.txt");
    std::vector<GlyphFont> fonts;
    for (const FontSource& source : kFonts)
      fonts.push_back(
          LoadGlyphFont(options.assets / "fonts" / source.file, std::string(source.item)));
    Art art{palette, fonts[0], fonts[1], fonts[2], fonts[3]};
    if (!options.out.empty()) WriteLibraries(options.out, palette, fonts, art);
    if (!options.png.empty()) WritePngs(options.png, options.scale, palette, art);
    if (!options.icon.empty())
      WriteIconFiles(options.icon, "wordgallows", DrawIcon(art), palette.rgb);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "artgen: %s\n", error.what());
    return 1;
  }
}

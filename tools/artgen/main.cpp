// artgen: builds the game's artwork from the sources in assets/.
//
//   artgen --assets DIR --out GAMEDIR        writes PCXLIB.FGI, ANIMATE.FGI and FONTLIB.FGI,
//                                            and GAMEDIR/<language>/PCXLIB.FGI for every
//                                            language the program carries a catalogue of
//   artgen --assets DIR --png OUTDIR [--scale N]
//                                            renders every picture and sprite to PNG, each
//                                            language's pictures in <language>/, and in
//                                            review/ the screens with the game's texts
//   artgen --assets DIR --icon OUTDIR        the game's icon: PNG files at the icon theme
//                                            sizes, an SVG, and the window icon's pixels
//
// DIR is the assets folder (palette/, fonts/). Fonts become raw items, pictures PCX items
// with the master palette, sprites pixel-run items. Only the pictures hold words: they are
// drawn once per language from the same programs, with the catalogues' texts, and a text
// that does not fit its box stops the build.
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
#include "translation/compiled_catalogues.h"
#include "translation/translation.h"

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

// Draws every picture in the language chosen now. Each text that does not fit its box is
// told, with the picture and the language, and then the build fails.
std::vector<Canvas> DrawPictures(const Art& art) {
  std::vector<Canvas> canvases;
  std::string misfits;
  for (const PictureProgram& program : Pictures()) {
    canvases.emplace_back(320, 200);
    program.draw(canvases.back(), art);
    for (const std::string& misfit : TakeMisfits())
      misfits +=
          "\n  " + program.item + " (" + std::string(translation::Language()) + "): " + misfit;
  }
  if (!misfits.empty()) throw std::runtime_error("texts that do not fit their boxes:" + misfits);
  return canvases;
}

void WritePictures(const fs::path& library, const Palette& palette, const Art& art) {
  const std::vector<PictureProgram> programs = Pictures();
  const std::vector<Canvas> canvases = DrawPictures(art);
  std::vector<fgi::Item> pictures;
  for (std::size_t i = 0; i < programs.size(); ++i)
    pictures.push_back({programs[i].item, fgi::kPcxItem, 0,
                        fgi::EncodePcx(canvases[i].Pixels(), 320, 200, palette.rgb)});
  fgi::WriteLibrary(library, pictures);
}

void WriteLibraries(const fs::path& out, const Palette& palette,
                    const std::vector<GlyphFont>& fonts, const Art& art) {
  fs::create_directories(out);
  std::vector<fgi::Item> fontItems;
  for (const GlyphFont& font : fonts)
    fontItems.push_back({font.name, fgi::kRawItem, 0, EncodeFontItem(font)});
  fgi::WriteLibrary(out / game_files::kFontLibrary, fontItems);

  WritePictures(out / game_files::kScreenLibrary, palette, art);
  for (const translation::CompiledCatalogue& catalogue : translation::CompiledCatalogues()) {
    const std::string language(catalogue.language);
    translation::SetLanguage(language);
    fs::create_directories(out / language);
    WritePictures(out / language / game_files::kScreenLibrary, palette, art);
  }
  translation::SetLanguage("en");

  std::vector<fgi::Item> sprites;
  for (const SpriteImage& sprite : Sprites(art))
    sprites.push_back(
        {sprite.item, fgi::kPixelRunItem, sprite.image.Width(),
         fgi::EncodePixelRuns(sprite.image.Pixels(), sprite.image.Width(), sprite.image.Height())});
  fgi::WriteLibrary(out / game_files::kAnimationLibrary, sprites);
}

void WritePngs(const fs::path& out, int scale, const Palette& palette, const Art& art) {
  const auto writePictures = [&](const fs::path& folder) {
    fs::create_directories(folder);
    const std::vector<PictureProgram> programs = Pictures();
    const std::vector<Canvas> canvases = DrawPictures(art);
    for (std::size_t i = 0; i < programs.size(); ++i)
      WritePng(folder / (programs[i].item.substr(0, programs[i].item.find('.')) + ".png"),
               canvases[i], palette.rgb, scale);
  };
  writePictures(out);
  for (const translation::CompiledCatalogue& catalogue : translation::CompiledCatalogues()) {
    translation::SetLanguage(catalogue.language);
    writePictures(out / std::string(catalogue.language));
  }
  translation::SetLanguage("en");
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

// The library writer and the PCX encoder the build tools use.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "fgi/fgi_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(FgiWriter, PcxRoundTrip) {
  struct Case {
    const char* what;
    int width, height;
    std::uint8_t (*pixel)(int x, int y);
  } cases[] = {
      {"flat", 320, 200, [](int, int) -> std::uint8_t { return 7; }},
      {"odd width", 5, 3,
       [](int x, int y) -> std::uint8_t { return static_cast<std::uint8_t>(x * 3 + y); }},
      {"values with the run bits", 9, 4,
       [](int x, int) -> std::uint8_t { return static_cast<std::uint8_t>(0xC0 + x); }},
      {"runs longer than 63", 200, 2,
       [](int x, int) -> std::uint8_t { return x < 150 ? 0xFF : 1; }},
      {"one pixel", 1, 1, [](int, int) -> std::uint8_t { return 200; }},
  };
  Bytes palette(768);
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<std::uint8_t>(63 - i % 64);
  for (const Case& c : cases) {
    Bytes pixels;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) pixels.push_back(c.pixel(x, y));
    const Bytes pcx = fgi::EncodePcx(pixels, c.width, c.height, palette, 3, 4);
    ASSERT_GE(pcx.size(), 128u + 769u);
    EXPECT_EQ(pcx[pcx.size() - 769], 12) << c.what;
    EXPECT_EQ(pcx[pcx.size() - 768], (63 - 0) << 2) << c.what;
    const fgi::Picture back = fgi::DecodePcx(pcx);
    EXPECT_EQ(back.left, 3);
    EXPECT_EQ(back.top, 4);
    EXPECT_EQ(back.width, c.width);
    EXPECT_EQ(back.height, c.height);
    EXPECT_EQ(back.pixels, pixels) << c.what;
    EXPECT_TRUE(back.hasPalette);
    EXPECT_EQ(back.palette, palette);
  }
}

// A header may claim a picture of 65536 x 65536; one its bytes cannot fill is refused
// before four gigabytes are set aside for it.
TEST(FgiWriter, PcxHeaderCannotClaimMorePixelsThanItsBytesGive) {
  struct Case {
    const char* what;
    unsigned right, bottom, bytesPerLine;
    Bytes data;
    bool decodes;
  };
  const Case cases[] = {
      {"largest size, no data", 0xFFFF, 0xFFFF, 0xFFFF, {}, false},
      {"largest size, lines of no bytes", 0xFFFF, 0xFFFF, 0, {}, false},
      {"lines narrower than the picture", 9, 0, 4, {0xC5, 7}, false},
      {"one line of 63 from one run", 62, 0, 63, {0xFF, 7}, true},
      {"two lines of 63 from one run", 62, 1, 63, {0xFF, 7}, false},
  };
  for (const Case& c : cases) {
    Bytes pcx(128, 0);
    pcx[0] = 10;
    pcx[1] = 5;
    pcx[3] = 8;
    pcx[65] = 1;
    pcx[8] = c.right & 0xFF, pcx[9] = c.right >> 8;
    pcx[10] = c.bottom & 0xFF, pcx[11] = c.bottom >> 8;
    pcx[66] = c.bytesPerLine & 0xFF, pcx[67] = c.bytesPerLine >> 8;
    pcx.insert(pcx.end(), c.data.begin(), c.data.end());
    if (c.decodes) {
      const fgi::Picture picture = fgi::DecodePcx(pcx);
      EXPECT_EQ(picture.pixels, Bytes(static_cast<std::size_t>(c.right + 1), 7)) << c.what;
    } else {
      EXPECT_THROW(fgi::DecodePcx(pcx), std::runtime_error) << c.what;
    }
  }
}

TEST(FgiWriter, PixelRunsGoBottomRowFirstAndCarryAcrossRows) {
  // 3x2: top row 2 1 1, bottom row 2 2 2 -> runs (2, 4) then (1, 2).
  const Bytes pixels = {2, 1, 1, 2, 2, 2};
  EXPECT_EQ(fgi::EncodePixelRuns(pixels, 3, 2), (Bytes{2, 4, 1, 2}));
  EXPECT_EQ(fgi::EncodePackedRuns(pixels, 3, 2), (Bytes{0x21, 4, 2}));
  // Three runs: the packed form is completed with an empty run.
  EXPECT_EQ(fgi::EncodePackedRuns(Bytes{3, 4, 5}, 3, 1), (Bytes{0x34, 1, 1, 0x50, 1, 0}));
  // Runs longer than 255 are split.
  EXPECT_EQ(fgi::EncodePixelRuns(Bytes(300, 9), 300, 1), (Bytes{9, 255, 9, 45}));
  EXPECT_THROW(fgi::EncodePackedRuns(Bytes{16}, 1, 1), std::runtime_error);
  EXPECT_THROW(fgi::EncodePixelRuns(Bytes{1, 2}, 3, 1), std::runtime_error);
}

TEST(FgiWriter, LibraryRoundTripAcrossBlocks) {
  for (int count : {0, 1, 32, 33, 64, 65}) {
    std::vector<fgi::Item> items;
    for (int i = 0; i < count; ++i)
      items.push_back({"item" + std::to_string(i), i % 5, i * 3,
                       Bytes(static_cast<std::size_t>(i % 7), static_cast<std::uint8_t>(i))});
    const Bytes file = fgi::BuildLibrary(items);
    const std::size_t blocks = count == 0 ? 1 : (static_cast<std::size_t>(count) + 31) / 32;
    EXPECT_EQ(file[(count - static_cast<int>(blocks - 1) * 32) * 24 + (blocks - 1) * 792], 0xFF)
        << count << " items: the end slot follows the last entry";
    const std::vector<fgi::Item> back = fgi::ParseLibrary(file);
    ASSERT_EQ(back.size(), items.size()) << count;
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(back[i].name, "ITEM" + std::to_string(i));
      EXPECT_EQ(back[i].type, items[i].type);
      EXPECT_EQ(back[i].width, items[i].width);
      EXPECT_EQ(back[i].bytes, items[i].bytes);
    }
  }
}

// The tool reads a directory as the game's kit does: a block whose 33 slots all hold
// entries ends the directory there, as it ends the game's lookups.
TEST(FgiWriter, ReadsTheDirectoryAsTheGameDoes) {
  std::vector<fgi::Item> items;
  for (int i = 0; i < 32; ++i) items.push_back({"I" + std::to_string(i), 0, 0, Bytes(2, 1)});
  Bytes file = fgi::BuildLibrary(items);
  file[32 * 24] = 'Z';  // the end slot becomes an entry: "Z", no bytes, at offset 0
  const std::vector<fgi::Item> back = fgi::ParseLibrary(file);
  ASSERT_EQ(back.size(), 33u);
  EXPECT_EQ(back[31].name, "I31");
  EXPECT_EQ(back[31].bytes, Bytes(2, 1));
  EXPECT_EQ(back[32].name, "Z");
  EXPECT_TRUE(back[32].bytes.empty());
}

TEST(FgiWriter, RefusesNamesTheGameCannotFind) {
  const Bytes none;
  EXPECT_THROW(fgi::BuildLibrary({{"THIRTEENCHARS", 0, 0, none}}), std::runtime_error);
  EXPECT_THROW(fgi::BuildLibrary({{"", 0, 0, none}}), std::runtime_error);
  EXPECT_THROW(fgi::BuildLibrary({{"A.PCX", 0, 0, none}, {"a.pcx", 0, 0, none}}),
               std::runtime_error);
  EXPECT_NO_THROW(fgi::BuildLibrary({{"TWELVECHARS!", 0, 0, none}}));
}

TEST(FgiWriter, DamagedLibrariesAreReported) {
  std::vector<fgi::Item> items;
  for (int i = 0; i < 33; ++i) items.push_back({"I" + std::to_string(i), 0, 0, Bytes(2, 1)});
  const Bytes file = fgi::BuildLibrary(items);
  const std::size_t secondNext = 792 + 24 + 12;  // end slot of the second block
  Bytes loop = file;
  loop[secondNext + 1] = 792 >> 8;
  loop[secondNext] = 792 & 0xFF;
  EXPECT_THROW(fgi::ParseLibrary(loop), std::runtime_error);
  Bytes past = file;
  past[secondNext + 3] = 0x10;
  EXPECT_THROW(fgi::ParseLibrary(past), std::runtime_error);
  Bytes cut = file;
  cut.resize(file.size() - 1);  // the last item loses a byte
  EXPECT_THROW(fgi::ParseLibrary(cut), std::runtime_error);
  EXPECT_THROW(fgi::ParseLibrary(Bytes(100, 0)), std::runtime_error);
}

}  // namespace

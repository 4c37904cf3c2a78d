// Finding items in image library files: keys, chained directory blocks, damaged chains,
// several libraries at once, and reading an item's bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fgi/fgi_writer.h"
#include "kit/kit.h"
#include "support/fixture_kit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Filled(std::size_t size, std::uint8_t first) {
  Bytes b(size);
  for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(first + i);
  return b;
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The offset field of the end slot of the directory block at blockAt.
std::size_t EndSlotOffsetField(const Bytes& file, std::size_t blockAt) {
  for (std::size_t slot = 0; slot < 33; ++slot)
    if (file[blockAt + slot * 24] == 0xFF) return blockAt + slot * 24 + 12;
  ADD_FAILURE() << "no end slot";
  return 0;
}

class LibraryLookup : public fixture::DrawingKitTest {};

TEST_F(LibraryLookup, KeysAreRaisedAndComparedOverAllTwelveBytes) {
  fgi::WriteLibrary("LIB.FGI", {{"MAINMENU.PCX", 0, 0, Filled(10, 1)},
                                {"MAINMENU.PC", 0, 0, Filled(20, 1)},
                                {"A", 0, 0, Filled(30, 1)}});
  const int lib = kit::OpenLibrary("LIB.FGI");
  ASSERT_GT(lib, 0);
  struct Case {
    const char* name;
    std::int32_t result;
  } cases[] = {
      {"MAINMENU.PCX", 10},
      {"mainmenu.pcx", 10},
      {"MainMenu.Pc", 20},
      {"a", 30},
      {"AB", -2},
      {"MAINMENU.PCXX", -2},  // 13 characters
      {"MAINMEN", -2},
      {"", -2},
      {"B", -2},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::FindLibraryEntry(c.name, lib), c.result) << c.name;
  kit::CloseFile(lib);
}

TEST_F(LibraryLookup, NameEndsAtItsNulByte) {
  fgi::WriteLibrary("LIB.FGI", {{"MAN.SPR", 0, 0, Filled(7, 1)}});
  const int lib = kit::OpenLibrary("LIB.FGI");
  EXPECT_EQ(kit::FindLibraryEntry(std::string_view("man.spr\0junk", 12), lib), 7);
  kit::CloseFile(lib);
}

TEST_F(LibraryLookup, FindPositionsTheFileAtTheItem) {
  fgi::WriteLibrary("LIB.FGI", {{"ONE", 0, 0, Filled(5, 10)}, {"TWO", 0, 0, Filled(6, 50)}});
  const int lib = kit::OpenLibrary("LIB.FGI");
  ASSERT_EQ(kit::FindLibraryEntry("TWO", lib), 6);
  Bytes got(6);
  EXPECT_EQ(kit::ReadBytes(got.data(), 6, lib), 0);
  EXPECT_EQ(got, Filled(6, 50));
  // Past the end of the file the read comes up short.
  ASSERT_EQ(kit::FindLibraryEntry("TWO", lib), 6);
  Bytes more(7, 0xEE);
  EXPECT_EQ(kit::ReadBytes(more.data(), 7, lib), -2);
  EXPECT_EQ(kit::ReadBytes(more.data(), 0, lib), 0);
  EXPECT_EQ(kit::ReadBytes(more.data(), -1, lib), -1);
  kit::CloseFile(lib);
}

TEST_F(LibraryLookup, LaterDirectoryBlocksAreFollowed) {
  std::vector<fgi::Item> items;
  for (int i = 0; i < 70; ++i)  // three blocks: 32 + 32 + 6
    items.push_back({"ITEM" + std::to_string(i), 0, 0, Filled(static_cast<std::size_t>(i + 1), 0)});
  fgi::WriteLibrary("LIB.FGI", items);
  const int lib = kit::OpenLibrary("LIB.FGI");
  for (int i : {0, 31, 32, 40, 63, 64, 69})
    EXPECT_EQ(kit::FindLibraryEntry("item" + std::to_string(i), lib), i + 1) << i;
  EXPECT_EQ(kit::FindLibraryEntry("ITEM70", lib), -2);
  kit::CloseFile(lib);
}

TEST_F(LibraryLookup, FirstMatchingEntryWins) {
  // Two slots with the same name (our writer refuses this, so patch the second one).
  Bytes file = fgi::BuildLibrary({{"SAME", 0, 0, Filled(3, 0)}, {"OTHER", 0, 0, Filled(4, 0)}});
  std::memcpy(file.data() + 24, "SAME\0\0\0\0\0\0\0\0", 12);
  fgi::WriteFileBytes("LIB.FGI", file);
  const int lib = kit::OpenLibrary("LIB.FGI");
  EXPECT_EQ(kit::FindLibraryEntry("SAME", lib), 3);
  kit::CloseFile(lib);
}

TEST_F(LibraryLookup, DamagedChainsEndTheLookup) {
  std::vector<fgi::Item> items;
  for (int i = 0; i < 40; ++i) items.push_back({"I" + std::to_string(i), 0, 0, Filled(2, 0)});
  const Bytes good = fgi::BuildLibrary(items);
  const std::size_t firstEnd = EndSlotOffsetField(good, 0);
  const std::size_t secondEnd = EndSlotOffsetField(good, 792);
  struct Case {
    const char* what;
    std::size_t field;
    std::uint32_t next;
  } cases[] = {
      {"second block points at itself", secondEnd, 792},
      {"first block points far past the file", firstEnd, 0x7FFFFFF0},
      {"first block points at the very end", firstEnd, static_cast<std::uint32_t>(good.size())},
  };
  for (const Case& c : cases) {
    Bytes file = good;
    Put32(file, c.field, c.next);
    fgi::WriteFileBytes("LIB.FGI", file);
    const int lib = kit::OpenLibrary("LIB.FGI");
    ASSERT_GT(lib, 0);
    EXPECT_EQ(kit::FindLibraryEntry("NOWHERE", lib), -1) << c.what;
    EXPECT_EQ(kit::FindLibraryEntry("I3", lib), 2) << c.what << ": the first block still works";
    kit::CloseFile(lib);
  }
}

TEST_F(LibraryLookup, ChainThatComesBackToAnEarlierBlockEnds) {
  // Three blocks: 0 -> 792 -> 1584 -> 792 again.
  std::vector<fgi::Item> items;
  for (int i = 0; i < 80; ++i) items.push_back({"I" + std::to_string(i), 0, 0, Filled(1, 0)});
  Bytes file = fgi::BuildLibrary(items);
  Put32(file, EndSlotOffsetField(file, 1584), 792);
  fgi::WriteFileBytes("LIB.FGI", file);
  const int lib = kit::OpenLibrary("LIB.FGI");
  EXPECT_EQ(kit::FindLibraryEntry("I79", lib), 1);
  EXPECT_EQ(kit::FindLibraryEntry("NOWHERE", lib), -1);
  kit::CloseFile(lib);
}

TEST_F(LibraryLookup, ChainLongerThanTheFileHasRoomForEnds) {
  // Every slot of a two-block file is an end slot pointing at the next slot: a chain of
  // 66 overlapping blocks, ending properly at the last. No sound library looks like this,
  // and a large file built this way would keep a lookup busy for ages.
  Bytes file(2 * 792, 0);
  for (std::size_t slot = 0; slot < file.size() / 24; ++slot) {
    file[slot * 24] = 0xFF;
    const bool last = (slot + 1) * 24 >= file.size();
    Put32(file, slot * 24 + 12, last ? 0 : static_cast<std::uint32_t>((slot + 1) * 24));
  }
  fgi::WriteFileBytes("LIB.FGI", file);
  const int lib = kit::OpenLibrary("LIB.FGI");
  EXPECT_EQ(kit::FindLibraryEntry("X", lib), -1);
  kit::CloseFile(lib);
}

TEST_F(LibraryLookup, ShortAndMissingFiles) {
  EXPECT_EQ(kit::OpenLibrary("NOSUCH.FGI"), 0);
  EXPECT_EQ(kit::FindLibraryEntry("X", 0), -1);

  // An empty file has no first block to read; a file shorter than one block opens, and a
  // block without an end slot lists nothing more.
  fgi::WriteFileBytes("EMPTY.FGI", {});
  Bytes shortFile = fgi::BuildLibrary({{"X", 0, 0, Filled(3, 0)}});
  shortFile.resize(100);
  fgi::WriteFileBytes("SHORT.FGI", shortFile);
  EXPECT_EQ(kit::OpenLibrary("EMPTY.FGI"), 0);
  const int cut = kit::OpenLibrary("SHORT.FGI");
  ASSERT_GT(cut, 0);
  EXPECT_EQ(kit::FindLibraryEntry("X", cut), 3);  // the entry is in the part that is there
  EXPECT_EQ(kit::FindLibraryEntry("Y", cut), -2);
  kit::CloseFile(cut);
}

TEST_F(LibraryLookup, TwoLibrariesAreSearchedIndependently) {
  fgi::WriteLibrary("A.FGI", {{"SAME.PCX", 0, 0, Filled(10, 1)}, {"ONLYA", 0, 0, Filled(1, 0)}});
  std::vector<fgi::Item> b;
  for (int i = 0; i < 33; ++i) b.push_back({"B" + std::to_string(i), 0, 0, Filled(1, 0)});
  b.push_back({"SAME.PCX", 0, 0, Filled(20, 100)});  // in B's second block
  fgi::WriteLibrary("B.FGI", b);

  const int a = kit::OpenLibrary("A.FGI");
  const int bh = kit::OpenLibrary("B.FGI");
  ASSERT_GT(a, 0);
  ASSERT_GT(bh, 0);
  ASSERT_NE(a, bh);
  EXPECT_EQ(kit::FindLibraryEntry("SAME.PCX", a), 10);
  EXPECT_EQ(kit::FindLibraryEntry("SAME.PCX", bh), 20);
  EXPECT_EQ(kit::FindLibraryEntry("ONLYA", bh), -2);
  EXPECT_EQ(kit::FindLibraryEntry("B32", a), -2);

  // Interleaved reads keep each file's own position.
  Bytes fromA(5), fromB(5);
  ASSERT_EQ(kit::FindLibraryEntry("SAME.PCX", a), 10);
  ASSERT_EQ(kit::FindLibraryEntry("SAME.PCX", bh), 20);
  EXPECT_EQ(kit::ReadBytes(fromA.data(), 5, a), 0);
  EXPECT_EQ(kit::ReadBytes(fromB.data(), 5, bh), 0);
  EXPECT_EQ(fromA, Filled(5, 1));
  EXPECT_EQ(fromB, Filled(5, 100));

  kit::CloseFile(a);
  EXPECT_EQ(kit::FindLibraryEntry("SAME.PCX", a), -1);
  EXPECT_EQ(kit::FindLibraryEntry("SAME.PCX", bh), 20);
  kit::CloseFile(bh);
  kit::CloseFile(bh);  // closing twice is harmless
}

TEST_F(LibraryLookup, HandlesAreReusedAfterClosing) {
  fgi::WriteLibrary("LIB.FGI", {{"X", 0, 0, Filled(3, 0)}});
  // Far more opens than the table holds: every closed handle comes back.
  for (int i = 0; i < 100; ++i) {
    const int lib = kit::OpenLibrary("LIB.FGI");
    ASSERT_GT(lib, 0) << i;
    kit::CloseFile(lib);
  }
}

TEST_F(LibraryLookup, ShowLibraryImageResults) {
  fgi::WriteLibrary("LIB.FGI", {{"RAW", fgi::kRawItem, 0, Filled(4, 0)},
                                {"GIF", 2, 0, Filled(4, 0)},
                                {"ODD", 9, 0, Filled(4, 0)},
                                {"NOTPCX", fgi::kPcxItem, 0, Filled(200, 0)}});
  const int lib = kit::OpenLibrary("LIB.FGI");
  EXPECT_EQ(kit::ShowLibraryImage("RAW", 0, lib), -3);
  EXPECT_EQ(kit::ShowLibraryImage("GIF", 0, lib), -3);
  EXPECT_EQ(kit::ShowLibraryImage("ODD", 0, lib), -3);
  EXPECT_EQ(kit::ShowLibraryImage("NOTPCX", 0, lib), -3);
  EXPECT_EQ(kit::ShowLibraryImage("MISSING", 0, lib), -2);
  EXPECT_EQ(kit::ShowLibraryImage("RAW", 0, 99), -1);
  kit::CloseFile(lib);
}

}  // namespace

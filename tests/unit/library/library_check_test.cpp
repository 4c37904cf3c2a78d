// Checking a whole library before the game starts: what a sound library looks like to the
// check, and each kind of damage it must find (and the few oddities a lookup copes with,
// which it must let pass).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fgi/fgi_writer.h"
#include "kit/kit.h"
#include "support/fixture_kit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using kit::LibraryDamage;

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A library of n items of 3 bytes each: ceil(n / 32) blocks, then the data.
Bytes Library(int n) {
  std::vector<fgi::Item> items;
  for (int i = 0; i < n; ++i) items.push_back({"I" + std::to_string(i), 0, 0, Bytes(3, 7)});
  return fgi::BuildLibrary(items);
}

// The end slot's offset field of the block at blockAt, in a library built by Library(n).
std::size_t EndSlotField(int entriesInBlock, std::size_t blockAt) {
  return blockAt + static_cast<std::size_t>(entriesInBlock) * 24 + 12;
}

// A library written by hand: a first block of one entry (at 48, 2 bytes) and its end slot,
// 50 bytes in all. Shorter than a block, which is no fault.
Bytes TinyLibrary() {
  Bytes b(50, 0);
  b[0] = 'A';
  Put32(b, 12, 48);
  Put32(b, 16, 2);
  b[24] = 0xFF;
  return b;
}

struct Case {
  const char* what;
  Bytes file;
  LibraryDamage damage;
  const char* item = "";
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  cases.push_back({"three sound blocks", Library(70), LibraryDamage::kNone});
  cases.push_back(
      {"shorter than a block, ending inside the file", TinyLibrary(), LibraryDamage::kNone});
  {
    // 33 entries and no end slot: the block ends the directory, as it ends a lookup.
    Bytes b(792 + 10, 0);
    for (int slot = 0; slot < 33; ++slot) {
      b[static_cast<std::size_t>(slot) * 24] = 'A';
      Put32(b, static_cast<std::size_t>(slot) * 24 + 12, 792);
      Put32(b, static_cast<std::size_t>(slot) * 24 + 16, 10);
    }
    cases.push_back({"a full block with no end slot", b, LibraryDamage::kNone});
  }
  cases.push_back({"empty", {}, LibraryDamage::kEmpty});
  {
    Bytes b = TinyLibrary();
    b.resize(30);  // the end slot is cut off
    Put32(b, 12, 0);
    Put32(b, 16, 1);
    cases.push_back({"cut inside the first block", b, LibraryDamage::kDirectoryPastEnd});
  }
  {
    Bytes b = Library(40);
    Put32(b, EndSlotField(32, 0), static_cast<std::uint32_t>(b.size()));
    cases.push_back({"next block at the very end", b, LibraryDamage::kDirectoryPastEnd});
  }
  {
    Bytes b = Library(40);
    Put32(b, EndSlotField(32, 0), 0xFFFFFFF0u);
    cases.push_back({"next block far past the end", b, LibraryDamage::kDirectoryPastEnd});
  }
  {
    Bytes b = Library(40);
    Put32(b, EndSlotField(8, 792), 792);
    cases.push_back({"second block points at itself", b, LibraryDamage::kDirectoryLoops});
  }
  {
    // Every slot an end slot pointing at the next slot: 66 overlapping blocks in a file
    // with room for 2.
    Bytes b(2 * 792, 0);
    for (std::size_t slot = 0; slot < b.size() / 24; ++slot) {
      b[slot * 24] = 0xFF;
      const bool last = (slot + 1) * 24 >= b.size();
      Put32(b, slot * 24 + 12, last ? 0 : static_cast<std::uint32_t>((slot + 1) * 24));
    }
    cases.push_back({"more blocks than the file has room for", b, LibraryDamage::kDirectoryLoops});
  }
  {
    Bytes b = Library(40);
    b.resize(b.size() - 1);  // the last item loses its last byte
    cases.push_back({"cut inside the last item", b, LibraryDamage::kItemPastEnd, "I39"});
  }
  {
    Bytes b = Library(3);
    Put32(b, 24 + 12, 0xFFFFFFFFu);  // I1: offset and size that overflow 32 bits together
    Put32(b, 24 + 16, 0xFFFFFFFFu);
    cases.push_back({"an item far past the end", b, LibraryDamage::kItemPastEnd, "I1"});
  }
  return cases;
}

class LibraryCheck : public fixture::DrawingKitTest {};

TEST_F(LibraryCheck, FindsEachKindOfDamage) {
  for (const Case& c : Cases()) {
    fgi::WriteFileBytes("LIB.FGI", c.file);
    const kit::LibraryCheck check = kit::CheckLibrary("LIB.FGI");
    EXPECT_EQ(check.damage, c.damage) << c.what;
    EXPECT_EQ(check.item, c.item) << c.what;
  }
}

// A font item of 8x8 characters (slot size 2 x 4 = 8 bytes), as sound as its header.
Bytes Font() {
  Bytes font(2 + 96 + 96 + 96 * 8, 0);
  font[0] = 2;
  font[1] = 4;
  std::fill(font.begin() + 2, font.begin() + 2 + 96 * 2, 8);
  return font;
}

TEST_F(LibraryCheck, ChecksTheFontItemsAskedFor) {
  struct FontCase {
    const char* what;
    Bytes font;
    const char* askedFor;
    LibraryDamage damage;
    const char* fault;
  };
  Bytes wide = Font();
  wide[2 + ('A' - 32)] = 9;  // two bytes a row, 16 bytes: more than its slot
  Bytes tall = Font();
  tall[98 + ('~' - 32)] = 9;
  Bytes noSlot = Font();
  noSlot[1] = 0;
  Bytes cut = Font();
  cut.pop_back();
  Bytes longer = Font();
  longer.resize(longer.size() + 5);  // bytes after the last slot do no harm
  Bytes over64k = Font();
  over64k.resize(0x10000 + 40);  // a screen reads only the low 16 bits of its size
  const FontCase cases[] = {
      {"a sound font", Font(), "BLOCK05.FGF", LibraryDamage::kNone, ""},
      {"asked for in small letters", Font(), "block05.fgf", LibraryDamage::kNone, ""},
      {"with bytes to spare", longer, "BLOCK05.FGF", LibraryDamage::kNone, ""},
      {"not there", Font(), "CLASIC08.FGF", LibraryDamage::kFontMissing, ""},
      {"cut short", cut, "BLOCK05.FGF", LibraryDamage::kFontDamaged,
       "is shorter than its header says"},
      {"shorter than a header", Bytes(100, 1), "BLOCK05.FGF", LibraryDamage::kFontDamaged,
       "is too short to be a font"},
      {"read as its low 16 bits", over64k, "BLOCK05.FGF", LibraryDamage::kFontDamaged,
       "is too short to be a font"},
      {"no slots", noSlot, "BLOCK05.FGF", LibraryDamage::kFontDamaged,
       "has no room for its characters"},
      {"a character too wide", wide, "BLOCK05.FGF", LibraryDamage::kFontDamaged,
       "has a character larger than its header allows"},
      {"a character too tall", tall, "BLOCK05.FGF", LibraryDamage::kFontDamaged,
       "has a character larger than its header allows"},
  };
  for (const FontCase& c : cases) {
    fgi::WriteFileBytes("FONTS.FGI", fgi::BuildLibrary({{"BLOCK05.FGF", 0, 0, c.font}}));
    const std::string_view fonts[] = {c.askedFor};
    const kit::LibraryCheck check = kit::CheckLibrary("FONTS.FGI", fonts);
    EXPECT_EQ(check.damage, c.damage) << c.what;
    EXPECT_EQ(check.fault, c.fault) << c.what;
    if (c.damage == LibraryDamage::kFontMissing) {
      EXPECT_EQ(check.item, c.askedFor) << c.what;
    }
    if (c.damage == LibraryDamage::kFontDamaged) {
      EXPECT_EQ(check.item, "BLOCK05.FGF") << c.what;
    }
  }
}

TEST_F(LibraryCheck, AMissingLibraryCannotBeRead) {
  EXPECT_EQ(kit::CheckLibrary("NOSUCH.FGI").damage, LibraryDamage::kUnreadable);
  EXPECT_EQ(kit::CheckLibrary("").damage, LibraryDamage::kUnreadable);
}

}  // namespace

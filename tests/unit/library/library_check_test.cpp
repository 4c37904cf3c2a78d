// Checking a whole library before the game starts: what a sound library looks like to the
// check, and each kind of damage it must find (and the few oddities a lookup copes with,
// which it must let pass).
#include <gtest/gtest.h>

#include <string>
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
  cases.push_back({"shorter than a block, ending inside the file", TinyLibrary(),
                   LibraryDamage::kNone});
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

TEST_F(LibraryCheck, AMissingLibraryCannotBeRead) {
  EXPECT_EQ(kit::CheckLibrary("NOSUCH.FGI").damage, LibraryDamage::kUnreadable);
  EXPECT_EQ(kit::CheckLibrary("").damage, LibraryDamage::kUnreadable);
}

}  // namespace

#include "fgi_writer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "kit/library.h"

namespace fgi {
namespace {

constexpr int kPcxHeaderSize = 128;
constexpr int kPaletteTailSize = 769;
constexpr int kMaxRun = 63;  // PCX run counts live in the low six bits

void Put16(std::vector<std::uint8_t>& out, std::size_t at, unsigned value) {
  out[at] = static_cast<std::uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

unsigned Get16(std::span<const std::uint8_t> in, std::size_t at) {
  return in[at] | (in[at + 1] << 8);
}

void CheckPicture(std::span<const std::uint8_t> pixels, int width, int height) {
  if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
    throw std::runtime_error("picture size " + std::to_string(width) + "x" +
                             std::to_string(height) + " is not usable");
  if (pixels.size() != static_cast<std::size_t>(width) * height)
    throw std::runtime_error("picture of " + std::to_string(width) + "x" + std::to_string(height) +
                             " needs " + std::to_string(width * height) + " pixels, got " +
                             std::to_string(pixels.size()));
}

struct Run {
  std::uint8_t colour;
  std::uint8_t count;
};

// Runs over the rows from the bottom up, each row left to right; a run may carry on
// into the next row up because the reader wraps at the image width.
std::vector<Run> BottomUpRuns(std::span<const std::uint8_t> pixels, int width, int height) {
  CheckPicture(pixels, width, height);
  std::vector<Run> runs;
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t colour = pixels[static_cast<std::size_t>(y) * width + x];
      if (!runs.empty() && runs.back().colour == colour && runs.back().count < 255)
        ++runs.back().count;
      else runs.push_back({colour, 1});
    }
  }
  return runs;
}

std::string StoredName(const std::string& name) {
  if (name.empty() || name.size() > 12)
    throw std::runtime_error("item name \"" + name + "\" must have 1 to 12 characters");
  std::string upper = name;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == '\0' || static_cast<unsigned char>(c) == 0xFF)
      throw std::runtime_error("item name \"" + name + "\" holds a byte a name cannot hold");
  }
  return upper;
}

// A name as a message can show it: bytes that are not printable become '?'.
std::string Printable(const std::string& name) {
  std::string shown = name;
  for (char& c : shown)
    if (c < 32 || c > 126) c = '?';
  return shown;
}

}  // namespace

std::vector<std::uint8_t> EncodePcx(std::span<const std::uint8_t> pixels, int width, int height,
                                    std::span<const std::uint8_t> palette, int left, int top) {
  CheckPicture(pixels, width, height);
  if (palette.size() != 768) throw std::runtime_error("a palette has 768 values");
  if (left < 0 || top < 0 || left + width - 1 > 0xFFFF || top + height - 1 > 0xFFFF)
    throw std::runtime_error("picture position out of range");

  const int bytesPerLine = width + (width & 1);  // PCX lines hold an even number of bytes
  std::vector<std::uint8_t> out(kPcxHeaderSize, 0);
  out[0] = 10;  // manufacturer
  out[1] = 5;   // version: 256-colour palette at the end
  out[2] = 1;   // run-length coding
  out[3] = 8;   // bits per pixel
  Put16(out, 4, left);
  Put16(out, 6, top);
  Put16(out, 8, left + width - 1);
  Put16(out, 10, top + height - 1);
  Put16(out, 12, 72);
  Put16(out, 14, 72);
  out[65] = 1;  // planes
  Put16(out, 66, bytesPerLine);
  Put16(out, 68, 1);  // colour palette
  Put16(out, 70, width);
  Put16(out, 72, height);

  std::vector<std::uint8_t> line(bytesPerLine, 0);
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width, line.begin());
    for (int x = 0; x < bytesPerLine;) {
      int run = 1;
      while (x + run < bytesPerLine && run < kMaxRun && line[x + run] == line[x]) ++run;
      if (run > 1 || line[x] >= 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | run));
      out.push_back(line[x]);
      x += run;
    }
  }

  out.push_back(12);
  for (std::uint8_t v : palette) {
    if (v > 63) throw std::runtime_error("palette values are 0..63");
    out.push_back(static_cast<std::uint8_t>(v << 2));
  }
  return out;
}

Picture DecodePcx(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kPcxHeaderSize || bytes[0] != 10)
    throw std::runtime_error("not a PCX picture");
  if (bytes[3] != 8 || bytes[65] != 1)
    throw std::runtime_error("only 256-colour single-plane PCX pictures are supported");
  Picture p;
  p.left = static_cast<int>(Get16(bytes, 4));
  p.top = static_cast<int>(Get16(bytes, 6));
  p.width = static_cast<int>(Get16(bytes, 8)) - p.left + 1;
  p.height = static_cast<int>(Get16(bytes, 10)) - p.top + 1;
  if (p.width <= 0 || p.height <= 0) throw std::runtime_error("PCX picture has no size");
  const int bytesPerLine = static_cast<int>(Get16(bytes, 66));

  std::size_t end = bytes.size();
  p.palette.assign(768, 0);
  if (bytes[1] >= 5 && bytes.size() >= kPcxHeaderSize + kPaletteTailSize &&
      bytes[bytes.size() - kPaletteTailSize] == 12) {
    end = bytes.size() - kPaletteTailSize;
    for (int i = 0; i < 768; ++i) p.palette[i] = bytes[end + 1 + i] >> 2;
    p.hasPalette = true;
  }
  // The header alone may claim up to 65536 x 65536 pixels. Only lines at least as wide as
  // the picture cover it, and no code of one or two bytes gives more than 63 of them, so
  // a picture its bytes cannot fill is refused before its pixels are allocated.
  if (bytesPerLine < p.width)
    throw std::runtime_error("PCX lines hold fewer bytes than the picture is wide");
  if (static_cast<std::uint64_t>(bytesPerLine) * static_cast<std::uint64_t>(p.height) >
      static_cast<std::uint64_t>(end - kPcxHeaderSize) * kMaxRun)
    throw std::runtime_error("PCX picture ends early");

  p.pixels.assign(static_cast<std::size_t>(p.width) * p.height, 0);
  std::size_t at = kPcxHeaderSize;
  int repeat = 0;
  std::uint8_t value = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < bytesPerLine; ++x) {
      if (repeat == 0) {
        if (at >= end) throw std::runtime_error("PCX picture ends early");
        std::uint8_t b = bytes[at++];
        if (b >= 0xC0) {
          if (at >= end) throw std::runtime_error("PCX picture ends early");
          repeat = b & 0x3F;
          value = bytes[at++];
          if (repeat == 0) {
            --x;
            continue;
          }
        } else {
          repeat = 1;
          value = b;
        }
      }
      --repeat;
      if (x < p.width) p.pixels[static_cast<std::size_t>(y) * p.width + x] = value;
    }
  }
  return p;
}

std::vector<std::uint8_t> EncodePixelRuns(std::span<const std::uint8_t> pixels, int width,
                                          int height) {
  std::vector<std::uint8_t> out;
  for (const Run& r : BottomUpRuns(pixels, width, height)) {
    out.push_back(r.colour);
    out.push_back(r.count);
  }
  return out;
}

std::vector<std::uint8_t> EncodePackedRuns(std::span<const std::uint8_t> pixels, int width,
                                           int height) {
  std::vector<Run> runs = BottomUpRuns(pixels, width, height);
  if (runs.size() % 2) runs.push_back({0, 0});
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < runs.size(); i += 2) {
    if (runs[i].colour > 15 || runs[i + 1].colour > 15)
      throw std::runtime_error("packed pixel runs take colours 0..15 only");
    out.push_back(static_cast<std::uint8_t>(runs[i].colour << 4 | runs[i + 1].colour));
    out.push_back(runs[i].count);
    out.push_back(runs[i + 1].count);
  }
  return out;
}

std::vector<std::uint8_t> BuildLibrary(const std::vector<Item>& items) {
  std::set<std::string> seen;
  for (const Item& item : items) {
    if (!seen.insert(StoredName(item.name)).second)
      throw std::runtime_error("item \"" + item.name + "\" is listed twice");
    if (item.type < 0 || item.type > 255 || item.width < 0 || item.width > 0xFFFF)
      throw std::runtime_error("item \"" + item.name + "\" has a bad type or width");
  }

  const std::size_t blocks =
      std::max<std::size_t>(1, (items.size() + kEntriesPerBlock - 1) / kEntriesPerBlock);
  std::vector<std::uint8_t> out(blocks * kDirectoryBlockSize, 0);
  std::uint64_t dataAt = out.size();
  for (const Item& item : items) dataAt += item.bytes.size();
  if (dataAt > 0xFFFFFFFFull) throw std::runtime_error("library larger than 4 GB");

  std::uint32_t offset = static_cast<std::uint32_t>(out.size());
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::size_t blockAt = b * kDirectoryBlockSize;
    const std::size_t first = b * kEntriesPerBlock;
    const std::size_t count = std::min<std::size_t>(kEntriesPerBlock, items.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      const Item& item = items[first + i];
      const std::size_t slot = blockAt + i * kSlotSize;
      const std::string name = StoredName(item.name);
      std::copy(name.begin(), name.end(), out.begin() + static_cast<std::ptrdiff_t>(slot));
      Put32(out, slot + library_format::kOffsetAt, offset);
      Put32(out, slot + library_format::kSizeAt, static_cast<std::uint32_t>(item.bytes.size()));
      out[slot + library_format::kTypeAt] = static_cast<std::uint8_t>(item.type);
      Put16(out, slot + library_format::kWidthAt, static_cast<unsigned>(item.width));
      offset += static_cast<std::uint32_t>(item.bytes.size());
    }
    const std::size_t end = blockAt + count * kSlotSize;
    out[end] = 0xFF;
    const bool last = b + 1 == blocks;
    Put32(out, end + library_format::kOffsetAt,
          last ? 0 : static_cast<std::uint32_t>(blockAt + kDirectoryBlockSize));
  }
  for (const Item& item : items) out.insert(out.end(), item.bytes.begin(), item.bytes.end());
  return out;
}

void WriteLibrary(const std::filesystem::path& path, const std::vector<Item>& items) {
  WriteFileBytes(path, BuildLibrary(items));
}

std::vector<Item> ParseLibrary(std::span<const std::uint8_t> bytes) {
  // Read as the game reads it: the kit's own walk down the directory chain.
  const auto read = [&](std::uint64_t offset, std::uint8_t* buffer,
                        std::size_t size) -> std::int64_t {
    if (offset > bytes.size()) return -1;
    const auto count =
        static_cast<std::size_t>(std::min<std::uint64_t>(size, bytes.size() - offset));
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), count, buffer);
    return static_cast<std::int64_t>(count);
  };
  std::vector<kit::detail::ListedEntry> entries;
  const kit::LibraryCheck check = kit::detail::ListLibraryDirectory(read, bytes.size(), entries);
  switch (check.damage) {
    case kit::LibraryDamage::kNone: break;
    case kit::LibraryDamage::kEmpty: throw std::runtime_error("the file is empty");
    case kit::LibraryDamage::kDirectoryLoops:
      throw std::runtime_error("the directory chain loops back or has more blocks than the file");
    case kit::LibraryDamage::kItemPastEnd:
      throw std::runtime_error("item \"" + Printable(check.item) +
                               "\" lies past the end of the file");
    default: throw std::runtime_error("the directory runs past the end of the file");
  }
  std::vector<Item> items;
  items.reserve(entries.size());
  for (kit::detail::ListedEntry& listed : entries) {
    Item item;
    item.name = std::move(listed.name);
    item.type = listed.entry.type;
    item.width = listed.entry.width;
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(listed.entry.offset);
    item.bytes.assign(from, from + static_cast<std::ptrdiff_t>(listed.entry.size));
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<Item> ReadLibrary(const std::filesystem::path& path) {
  return ParseLibrary(ReadFileBytes(path));
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace fgi

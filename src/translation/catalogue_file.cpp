#include "translation/catalogue_file.h"

namespace translation {
namespace {
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
}  // namespace

CatalogueFile::CatalogueFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
  const std::optional<std::uint32_t> magic = Word(0);
  if (!magic || (*magic != kMagic && *magic != kMagicSwapped)) return;
  bigEndian_ = *magic == kMagicSwapped;
  const std::optional<std::uint32_t> revision = Word(4), count = Word(8), originals = Word(12),
                                     translations = Word(16);
  // Revision 0 and 1 share the tables read here; a major revision above 0 does not.
  if (!revision || (*revision >> 16) != 0 || !count || !originals || !translations) return;
  // Both tables must lie inside the catalogue.
  const std::uint64_t tableSize = std::uint64_t{*count} * 8;
  if (*originals + tableSize > bytes_.size() || *translations + tableSize > bytes_.size()) return;
  count_ = *count;
  originals_ = *originals;
  translations_ = *translations;
  valid_ = true;
}

std::optional<std::uint32_t> CatalogueFile::Word(std::uint64_t at) const {
  if (at + 4 > bytes_.size()) return std::nullopt;
  const std::uint8_t* p = bytes_.data() + at;
  if (bigEndian_) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
  }
  return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

std::string_view CatalogueFile::Text(std::uint32_t table, std::uint32_t n) const {
  if (n >= count_) return {};
  const std::uint64_t entry = table + std::uint64_t{n} * 8;
  const std::optional<std::uint32_t> length = Word(entry), offset = Word(entry + 4);
  if (!length || !offset || std::uint64_t{*offset} + *length > bytes_.size()) return {};
  return {reinterpret_cast<const char*>(bytes_.data()) + *offset, *length};
}

std::string_view CatalogueFile::Original(std::uint32_t n) const { return Text(originals_, n); }
std::string_view CatalogueFile::Translated(std::uint32_t n) const { return Text(translations_, n); }

std::optional<std::string_view> CatalogueFile::Find(std::string_view key) const {
  std::optional<std::string_view> translated = FindForms(key);
  // A text with plural forms keeps its first form here.
  if (translated) translated = translated->substr(0, translated->find('\0'));
  if (translated && translated->empty()) return std::nullopt;
  return translated;
}

std::optional<std::string_view> CatalogueFile::FindForms(std::string_view key) const {
  std::uint32_t low = 0, high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const std::string_view original = Original(middle);
    if (original == key) {
      const std::string_view translated = Translated(middle);
      if (translated.empty()) return std::nullopt;
      return translated;
    }
    if (original < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return std::nullopt;
}

}  // namespace translation

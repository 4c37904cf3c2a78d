// A compiled catalogue (GNU gettext's .mo layout, as msgfmt writes it): a count of
// messages and two tables of (length, offset) pairs, the English texts sorted by byte so
// a lookup halves its way there. Every offset is checked against the catalogue's size,
// so a damaged catalogue gives English texts, never a read outside it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace translation {

class CatalogueFile {
 public:
  explicit CatalogueFile(std::span<const std::uint8_t> bytes);

  // Whether the bytes are a catalogue this reader understands.
  bool Valid() const { return valid_; }
  std::uint32_t Count() const { return count_; }
  // The translation of `key` (a context, the byte 4 and the text, where there is a
  // context); none where the catalogue lacks it or gives it empty.
  std::optional<std::string_view> Find(std::string_view key) const;
  // The whole translation of `key`, every plural form with the zero bytes between them.
  std::optional<std::string_view> FindForms(std::string_view key) const;
  // The nth English text and its translation, in the catalogue's order.
  std::string_view Original(std::uint32_t n) const;
  std::string_view Translated(std::uint32_t n) const;

 private:
  std::optional<std::uint32_t> Word(std::uint64_t at) const;
  std::string_view Text(std::uint32_t table, std::uint32_t n) const;

  std::span<const std::uint8_t> bytes_;
  bool bigEndian_ = false;
  bool valid_ = false;
  std::uint32_t count_ = 0;
  std::uint32_t originals_ = 0;
  std::uint32_t translations_ = 0;
};

}  // namespace translation

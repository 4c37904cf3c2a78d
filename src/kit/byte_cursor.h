// A bounded little-endian reader over part of a library item, shared by the picture and
// animation decoders: a read past the end gives 0 and marks the cursor spent, so damaged
// items draw what they hold and never read outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kit::detail {

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Spent() const { return spent_; }
  std::uint8_t Byte() {
    if (at_ >= bytes_.size()) {
      spent_ = true;
      return 0;
    }
    return bytes_[at_++];
  }
  int SignedByte() { return static_cast<std::int8_t>(Byte()); }
  int Word() {
    const int low = Byte();
    return low | Byte() << 8;
  }
  int SignedWord() { return static_cast<std::int16_t>(Word()); }
  std::uint32_t Long() {
    const std::uint32_t low = static_cast<std::uint32_t>(Word());
    return low | static_cast<std::uint32_t>(Word()) << 16;
  }
  void Skip(std::size_t n) { Take(n); }
  // The next n bytes (as many as there are) as a cursor of their own; moves past them.
  ByteCursor Take(std::size_t n) {
    if (n > bytes_.size() - at_) {
      spent_ = true;
      n = bytes_.size() - at_;
    }
    ByteCursor part(bytes_.subspan(at_, n));
    at_ += n;
    return part;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool spent_ = false;
};

}  // namespace kit::detail

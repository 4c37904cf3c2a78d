// The codes screens compare their polled input with: PollKey's character codes, the scan
// codes of extended keys (PollKey's aux), and MousePosition's button masks.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kSpace = 32;

inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF2 = 60;
inline constexpr std::uint8_t kF3 = 61;
inline constexpr std::uint8_t kF4 = 62;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kDelete = 83;

// The button state is exactly one of these when that button alone is down.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

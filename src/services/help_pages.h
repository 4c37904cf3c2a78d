// The two-page help of the menu screens: on the first page the left button or Down shows
// the second; on the second the right button or Up goes back and the left button or Down
// leaves; Esc leaves from either page.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// Shows a full-screen picture of the screen library at (0, 0).
void ShowHelpPicture(std::string_view itemName);

// Turns the pages, the first already shown, until the player leaves; key and aux are the
// screen's own polled codes, and key is 27 (Esc) on return. readButtons reads the pointer
// and gives the button state as the screen sees it; pageShown runs after each page turn
// (a screen that ignores a button still held from the click before hooks in there).
void TurnHelpPages(
    std::string_view firstPage, std::string_view secondPage, std::uint8_t& key, std::uint8_t& aux,
    const std::function<int()>& readButtons, const std::function<void()>& pageShown = [] {});

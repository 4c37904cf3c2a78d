// Review renders: each picture with the texts the game writes on it, drawn with our fonts
// at the game's positions and colours, so a reviewer sees the screens as a player does.
#pragma once

#include <filesystem>

#include "art.h"

namespace artgen {

void WriteReviewPngs(const std::filesystem::path& out, int scale, const Art& art);

}  // namespace artgen

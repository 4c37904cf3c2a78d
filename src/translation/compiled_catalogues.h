// The catalogues the build compiles in, one per language of po/LINGUAS: each is the .mo
// that msgfmt wrote from the language's .po.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace translation {

struct CompiledCatalogue {
  std::string_view language;            // "de"
  std::span<const std::uint8_t> bytes;  // none in a build without GAME_EMBED_CATALOGUES
};

std::span<const CompiledCatalogue> CompiledCatalogues();

}  // namespace translation

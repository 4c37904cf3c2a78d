// The page's bridge codes (facts/page_bridge.h) as a JavaScript module, which the native
// build writes for the page's scripts: one frozen object `bridge` with a frozen object per
// group, the codes as properties.
#pragma once

#include <string>

namespace web {

// The module's text: `export const bridge = Object.freeze({ event: Object.freeze({ none: 0,
// ... }), ... });`.
std::string BridgeCodesModule();

}  // namespace web

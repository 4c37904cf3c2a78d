// page_bridge_module FILE: writes the page's bridge codes as a JavaScript module.
#include <cstdio>
#include <fstream>

#include "bridge_codes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: page_bridge_module FILE.mjs\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << web::BridgeCodesModule();
  out.close();
  if (!out) {
    std::fprintf(stderr, "page_bridge_module: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

# Writes the page's service worker, PAGE/sw.js, from WORKER with the version set to a hash
# of every file the worker keeps (each language's pack too, LANGUAGES), so a new build of
# any of them is a new version.
cmake_minimum_required(VERSION 3.25)
set(hashes "")
set(packs ${LANGUAGES})
list(TRANSFORM packs PREPEND lang/)
list(TRANSFORM packs APPEND .pack)
foreach(name index.html bridge_codes.js page.js page_language.js storage_notice.js lists_panel.js index.js index.wasm index.data manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png
             wordtool.js wordtool.wasm ${packs})
  if(NOT EXISTS ${PAGE}/${name})
    message(FATAL_ERROR "${PAGE}/${name} is missing")
  endif()
  file(SHA256 ${PAGE}/${name} hash)
  string(APPEND hashes "${hash}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
configure_file(${WORKER} ${PAGE}/sw.js @ONLY)

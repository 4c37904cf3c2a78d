# Reads every #include of the project and fails on one that points up or sideways:
#
#   1. In the layers: screens -> services -> kit -> host interface, hosts beside the game
#      and below it, tools on top (the areas below).
#      The game (src/, the kit included) includes nothing of the system but the C++
#      standard library: no SDL, Emscripten, Wayland, X11 or POSIX header (<unistd.h>).
#   2. In the libraries (with MANIFEST, which the configure step writes): every source and
#      header of src/ and platform/ belongs to a library, and a file may include a file of
#      a library only when its own target is that library or links it, directly or through
#      others. So a library can include only what it links, and a test or tool only what
#      it links.
#
# Run by every build and by CTest:
#   cmake -DROOT=<source folder> [-DMANIFEST=<build folder>/include_manifest.cmake]
#         -P check_includes.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> [-DMANIFEST=<file>] -P check_includes.cmake")
endif()
if(MANIFEST)
  include(${MANIFEST})
endif()

# Where a quoted include is looked for after the including file's own folder, as the
# build's include paths find it.
set(search_folders src platform platform/common tests tools tools/fgi tools/artgen)

# Each area, the most specific first: what its quoted includes may reach (file or folder
# prefixes, relative to ROOT). The host interface is platform/host.h with the PC key codes
# beside it. The facts library and the text library (UTF-8, code page 437, the letters) lie
# under everything, hosts included, and include nothing of the project but themselves.
set(interface "platform/host.h;platform/pc_keys.h;src/facts/;src/text/")
# The lookup of the player's language is a leaf that links nothing: every layer that shows
# or says a text may use it.
string(APPEND interface ";src/translation/translation.h")
set(areas
  "src/facts/"
  "src/text/"
  "src/kit/"
  "src/data/"
  "src/services/"
  "src/"
  "platform/common/"
  "platform/headless/"
  "platform/sdl/main.cpp"
  "platform/sdl/"
  "platform/web/main.cpp"
  "platform/web/"
  "platform/"
  "tools/")
set(allowed_src/facts/ "src/facts/")
set(allowed_src/text/ "src/text/")
set(allowed_src/kit/ "src/kit/;${interface}")
set(allowed_src/data/ "src/data/;src/kit/;${interface}")
set(allowed_src/services/ "src/services/;src/kit/;${interface}")
set(allowed_src/ "src/;${interface}")
set(allowed_platform/common/ "platform/common/;${interface}")
set(allowed_platform/headless/ "platform/headless/;platform/common/;${interface}")
# The desktop program's main() calls the game's one entry function.
set(allowed_platform/sdl/main.cpp "platform/sdl/;platform/common/;src/game_main.h;${interface}")
set(allowed_platform/sdl/ "platform/sdl/;platform/common/;${interface}")
# The page's main() likewise, and it lays out the player's folder by the shared rule.
set(allowed_platform/web/main.cpp "platform/web/;platform/common/;src/game_main.h;${interface}")
set(allowed_platform/web/ "platform/web/;platform/common/;${interface}")
set(allowed_platform/ "${interface}")
# Tools run the game headless, never on the desktop host.
set(allowed_tools/ "tools/;src/;platform/headless/;platform/common/;${interface}")

# Libraries only the desktop host, and only tests and benchmarks, may use. The screen
# driver reports to GoogleTest when the tests' support builds it with
# SCREEN_DRIVER_WITH_GTEST; the tools' build of it has none.
set(sdl_only "^SDL")
set(test_only "^(gtest|gmock|benchmark)/")

file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp
     ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)
list(SORT files)
# Read for the library rule only: they are in no layer, but link what they include.
set(linked_only_files "")
if(MANIFEST)
  file(GLOB_RECURSE linked_only_files RELATIVE ${ROOT}
       ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp
       ${ROOT}/assets/*.h ${ROOT}/assets/*.cpp)
  list(SORT linked_only_files)
endif()

# The targets a file belongs to: those that list it, or for a header the targets of the
# source of the same name beside it.
function(owners_of file result)
  set(found "${owners_${file}}")
  if(NOT found AND file MATCHES "^(.*)\\.h$")
    set(found "${owners_${CMAKE_MATCH_1}.cpp}")
  endif()
  list(REMOVE_DUPLICATES found)
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(file ${files} ${linked_only_files})
  set(layered FALSE)
  if(file IN_LIST files)
    set(layered TRUE)
  endif()
  set(own_targets "")
  if(MANIFEST)
    owners_of(${file} own_targets)
    # Only where this build builds anything: a host left out (SDL in the fuzz build, the
    # browser on the desktop) has no targets here.
    get_filename_component(folder ${file} DIRECTORY)
    if(NOT own_targets AND file MATCHES "^(src|platform)/" AND folder IN_LIST built_folders)
      list(APPEND faults "${file} belongs to no library: list it in its library's sources (or HEADERS)")
    endif()
  endif()
  set(area "")
  foreach(candidate ${areas})
    string(FIND "${file}" "${candidate}" at)
    if(at EQUAL 0)
      set(area ${candidate})
      break()
    endif()
  endforeach()
  get_filename_component(own_folder ${file} DIRECTORY)
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    if(line MATCHES "include[ \t]*<([^>]+)>")
      set(name ${CMAKE_MATCH_1})
      if(NOT layered)
        continue()
      elseif(file MATCHES "^src/" AND name MATCHES "[./]")
        # The game and its kit are plain C++: the outside (SDL, Emscripten, Wayland, X11,
        # POSIX, any library) comes only through the host interface.
        list(APPEND faults "${file}: <${name}> is no header of the C++ standard library, which is all src/ may include")
      elseif(name MATCHES "${sdl_only}" AND NOT area STREQUAL "platform/sdl/")
        list(APPEND faults "${file}: <${name}> belongs to the desktop host only")
      elseif(name MATCHES "${test_only}" AND NOT file STREQUAL "tools/headless_driver/screen_driver.cpp")
        list(APPEND faults "${file}: <${name}> belongs to tests and benchmarks only")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(target "")
    foreach(folder ${own_folder} ${search_folders})
      if(EXISTS ${ROOT}/${folder}/${name})
        file(RELATIVE_PATH target ${ROOT} ${ROOT}/${folder}/${name})
        break()
      endif()
    endforeach()
    if(target STREQUAL "")
      if(layered)
        list(APPEND faults "${file}: \"${name}\" is not found where the build looks")
      endif()
      continue()
    endif()
    # The library rule: every target the file is built in links a library of the target.
    if(own_targets)
      owners_of(${target} target_owners)
      if(target_owners)
        foreach(own ${own_targets})
          set(linked FALSE)
          foreach(library ${target_owners})
            if(library IN_LIST links_${own})
              set(linked TRUE)
            endif()
          endforeach()
          if(NOT linked)
            list(JOIN target_owners " or " libraries)
            list(APPEND faults "${file}: \"${name}\" belongs to ${libraries}, which ${own} does not link")
          endif()
        endforeach()
      endif()
    endif()
    if(NOT layered)
      continue()
    endif()
    set(fits FALSE)
    foreach(prefix ${allowed_${area}})
      string(FIND "${target}" "${prefix}" at)
      if(at EQUAL 0)
        set(fits TRUE)
        break()
      endif()
    endforeach()
    if(NOT fits)
      list(APPEND faults "${file}: \"${name}\" reaches ${target}, outside what ${area} may include")
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
list(LENGTH linked_only_files linked_only)
math(EXPR checked "${checked} + ${linked_only}")
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes that point up or sideways:\n  ${text}")
endif()
message(STATUS "${checked} files: every include points down")

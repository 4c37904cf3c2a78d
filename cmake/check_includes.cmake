# Reads every #include of src/, platform/ and tools/ and fails on one that points up or
# sideways in the layers: screens -> services -> kit -> host interface, hosts beside the game
# and below it, tools on top. Run by CTest: cmake -DROOT=<source folder> -P check_includes.cmake

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P check_includes.cmake")
endif()

# Where a quoted include is looked for after the including file's own folder, as the
# build's include paths find it.
set(search_folders src platform platform/common tests tools tools/fgi)

# Each area, the most specific first: what its quoted includes may reach (file or folder
# prefixes, relative to ROOT). The host interface is platform/host.h with the PC key codes
# beside it.
set(interface "platform/host.h;platform/pc_keys.h")
set(areas
  "src/services/kit/"
  "src/services/"
  "src/"
  "platform/common/"
  "platform/headless/"
  "platform/sdl/main.cpp"
  "platform/sdl/"
  "platform/"
  "tools/")
set(allowed_src/services/kit/ "src/services/kit/;${interface}")
set(allowed_src/services/ "src/services/;${interface}")
set(allowed_src/ "src/;${interface}")
set(allowed_platform/common/ "platform/common/;platform/host.h")
set(allowed_platform/headless/ "platform/headless/;platform/common/;${interface}")
# The desktop program's main() calls the game's one entry function.
set(allowed_platform/sdl/main.cpp "platform/sdl/;src/game_main.h;${interface}")
set(allowed_platform/sdl/ "platform/sdl/;platform/common/;${interface}")
set(allowed_platform/ "${interface}")
# Tools run the game headless, never on the desktop host.
set(allowed_tools/ "tools/;src/;platform/headless/;platform/common/;tests/support/;${interface}")

# Libraries only the desktop host, and only tests and benchmarks, may use.
set(sdl_only "^SDL")
set(test_only "^(gtest|gmock|benchmark)/")

file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp
     ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)
list(SORT files)

set(faults "")
foreach(file ${files})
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
      if(name MATCHES "${sdl_only}" AND NOT area STREQUAL "platform/sdl/")
        list(APPEND faults "${file}: <${name}> belongs to the desktop host only")
      elseif(name MATCHES "${test_only}")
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
      list(APPEND faults "${file}: \"${name}\" is not found where the build looks")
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
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes that point up or sideways:\n  ${text}")
endif()
message(STATUS "${checked} files: every include points down")

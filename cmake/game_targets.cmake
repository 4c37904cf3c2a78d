# Small helpers that keep the per-folder CMakeLists files short.

# game_library(<name> SOURCES <files>... [HEADERS <files>...] [DEPS <targets>...]): a static
# library of the listed sources (an interface library when there are none), over the
# libraries it links. HEADERS names the headers that have no source of the same name; a
# header beside its source belongs to the source's library. Includes are written from src/
# ("kit/kit.h"), and the compiler finds only the headers of the library itself and of those
# it links: each library's include folder (build/include/<name>) holds links to its own
# headers alone, under their names from src/. cmake/check_includes.cmake also fails the
# build on an include of a file whose library this one does not link.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set(headers ${ARG_HEADERS})
  foreach(source ${ARG_SOURCES})
    string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      list(APPEND headers ${header})
    endif()
  endforeach()
  game_include_folder(${name} ${PROJECT_SOURCE_DIR}/src ${headers})
  game_library_headers(${name} ${ARG_HEADERS})
endfunction()

# game_include_folder(<target> <root> <headers>...): the target's own include folder,
# build/include/<target>, with a link to each of the headers under its name from <root>;
# what links the target finds those headers there, and no others of <root>.
function(game_include_folder target root)
  set(include_dir ${PROJECT_BINARY_DIR}/include/${target})
  foreach(header ${ARGN})
    get_filename_component(header ${header} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH under_root ${root} ${header})
    get_filename_component(folder ${include_dir}/${under_root} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${header} ${include_dir}/${under_root} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${include_dir})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${include_dir})
  else()
    target_include_directories(${target} PUBLIC ${include_dir})
  endif()
endfunction()

# game_library_headers(<target> <files>...): headers that belong to the target although no
# source of theirs is named like them (header-only parts).
function(game_library_headers target)
  set(files)
  foreach(file ${ARGN})
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND files ${file})
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY GAME_HEADERS ${files})
endfunction()

# game_written_file(<target> <program> <file> <comment>): <file>, written by the native
# <program> (given the file's path alone); building <target>, which every build does, makes it.
function(game_written_file target program file comment)
  get_filename_component(folder ${file} DIRECTORY)
  add_custom_command(OUTPUT ${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${program} ${file}
    DEPENDS ${program}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${file})
endfunction()

# game_web_stack(<program>): the stack of a program of the page. Emscripten's default shrank
# from 5 MB to 64 KB over its releases; the game's deepest path (a screen, the zone loop, a
# question, the kit drawing a picture, the host presenting it) and the word tool's (pugixml
# writing a file) need far less than this, and large objects live on the heap. The setting
# was renamed in Emscripten 3.1.25. The page of `./dev test` checks every function's stack
# against its limit, so a stack too small fails loudly at the call that overflows it, never
# later on memory it overwrote.
set(GAME_WEB_STACK_SIZE 1048576 CACHE STRING "The stack of the page's programs, in bytes")
option(GAME_WEB_STACK_CHECK "Abort the page on a stack overflow (Emscripten's check on every call)" OFF)
function(game_web_stack program)
  if(EMSCRIPTEN_VERSION VERSION_LESS 3.1.25)
    set(setting TOTAL_STACK)
  else()
    set(setting STACK_SIZE)
  endif()
  target_link_options(${program} PRIVATE "SHELL:-s ${setting}=${GAME_WEB_STACK_SIZE}")
  if(GAME_WEB_STACK_CHECK)
    target_link_options(${program} PRIVATE "SHELL:-s STACK_OVERFLOW_CHECK=2" "SHELL:-s ASSERTIONS=1")
  endif()
endfunction()

# game_test(<name> SOURCES <files>... [LIBS <targets>...]): a GoogleTest executable
# registered with CTest. Tests run in the build folder; each makes its own work folder.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/platform
                                              ${PROJECT_SOURCE_DIR}/tests)
  # Where the sources and the built game folder are, for tests that read them.
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_PATH="${PROJECT_SOURCE_DIR}"
                                             GAME_BINARY_PATH="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# Adds every direct subfolder of <dir> (or <dir> itself) that has a CMakeLists.txt.
function(game_add_subdirectories dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Writes what cmake/check_includes.cmake needs to know of the targets: which target each
# source and header belongs to, and which libraries each target links, directly or through
# others. Called once the whole project is read.
function(game_write_include_manifest path)
  set(pending ${PROJECT_SOURCE_DIR})
  set(targets)
  while(pending)
    list(POP_FRONT pending dir)
    get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND targets ${here})
    list(APPEND pending ${children})
  endwhile()

  set(text "# Written by cmake/game_targets.cmake at configure time.\n")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      continue()
    endif()
    # Files.
    get_target_property(base ${target} SOURCE_DIR)
    set(files)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(sources ${target} SOURCES)
      foreach(file ${sources})
        if(file MATCHES "^\\$<")
          continue()
        endif()
        get_filename_component(file ${file} ABSOLUTE BASE_DIR ${base})
        list(APPEND files ${file})
      endforeach()
    endif()
    get_target_property(headers ${target} GAME_HEADERS)
    if(headers)
      list(APPEND files ${headers})
    endif()
    foreach(file ${files})
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
      if(NOT relative MATCHES "^\\.\\.")
        get_filename_component(folder ${relative} DIRECTORY)
        string(APPEND text "list(APPEND owners_${relative} ${target})\n"
                           "list(APPEND built_folders ${folder})\n")
      endif()
    endforeach()
    # What it links, through any number of libraries.
    set(closure)
    set(queue ${target})
    while(queue)
      list(POP_FRONT queue current)
      set(links)
      get_target_property(current_type ${current} TYPE)
      if(NOT current_type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${current} LINK_LIBRARIES)
        if(direct)
          list(APPEND links ${direct})
        endif()
      endif()
      get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND links ${interface})
      endif()
      foreach(link ${links})
        if(TARGET ${link} AND NOT link IN_LIST closure AND NOT link STREQUAL target)
          get_target_property(imported ${link} IMPORTED)
          if(NOT imported)
            list(APPEND closure ${link})
            list(APPEND queue ${link})
          endif()
        endif()
      endforeach()
    endwhile()
    string(APPEND text "set(links_${target} ${target} ${closure})\n")
  endforeach()
  file(GENERATE OUTPUT ${path} CONTENT "${text}")
endfunction()

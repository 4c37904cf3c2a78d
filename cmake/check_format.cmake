# Fails on a C++ source or header of the project (generated tables left out) that clang-format would lay out otherwise
# (.clang-format). The tree is written so that clang-format 14 and 19 (Debian 12's and 13's)
# lay it out alike, so the check runs with whichever is installed.
#
#   cmake -DROOT=<source folder> -DCLANG_FORMAT=<clang-format> -P check_format.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT CLANG_FORMAT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -DCLANG_FORMAT=<program> -P check_format.cmake")
endif()

set(files "")
foreach(folder src platform tools tests bench assets)
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()
# Left as its generator (make_console_font.py) writes it: a table of 4096 bytes.
list(REMOVE_ITEM files platform/common/console_font_8x16.cpp)
list(FILTER files EXCLUDE REGEX "/node_modules/")
list(SORT files)

execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "${errors}\nclang-format lays these out otherwise: run clang-format -i on them")
endif()
list(LENGTH files checked)
message(STATUS "${checked} files laid out as clang-format lays them out")

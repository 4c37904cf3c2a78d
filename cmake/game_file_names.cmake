# The game's own file names as facts/game_files.h spells them, for the build's scripts:
#   game_file_name(<variable> <constant>)   e.g. game_file_name(screens kScreenLibrary)
#   game_required_files(<variable>)        every name the header spells out, in its order
# Usable from a project and from a script (cmake -P) alike.
set(GAME_FILES_HEADER ${CMAKE_CURRENT_LIST_DIR}/../src/facts/game_files.h)

function(game_required_files variable)
  file(STRINGS ${GAME_FILES_HEADER} named REGEX "^inline constexpr std::string_view k[A-Za-z]+ = \"[^\"]+\";")
  set(names)
  foreach(line IN LISTS named)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" name "${line}")
    list(APPEND names ${name})
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${GAME_FILES_HEADER} names no file")
  endif()
  set(${variable} ${names} PARENT_SCOPE)
endfunction()

function(game_file_name variable constant)
  file(STRINGS ${GAME_FILES_HEADER} line REGEX "^inline constexpr std::string_view ${constant} = \"[^\"]+\";")
  if(NOT line)
    message(FATAL_ERROR "${GAME_FILES_HEADER} has no ${constant}")
  endif()
  string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" name "${line}")
  set(${variable} ${name} PARENT_SCOPE)
endfunction()

# What `cmake --install` puts where, and the packages CPack makes of it.
#
#   bin/wordgallows              the game: finds its files from its own place, prepares the
#                                player's folder and plays there
#   bin/wordtool, bin/fgi        the word list and image library tools
#   share/games/wordgallows/     the game's read-only files: the three libraries, FILES.EXE
#                                and the starter lists; in de/, fr/ ...: each language's
#                                own starter lists and its pictures (PCXLIB.FGI)
#   share/applications, metainfo, icons/hicolor, man, doc/wordgallows
#
# The .deb puts the three commands in games/ instead, as Debian's games have them; from
# there too the game finds ../share/games/wordgallows, so the tree works under any prefix
# and the .tar.gz wherever it is unpacked. The player's own folder,
# $XDG_DATA_HOME/wordgallows or ~/.local/share/wordgallows, is never part of an install:
# the game fills it at its first start and never writes the player's lists and tables.
include(GNUInstallDirs)

set(GAME_APP_ID "io.github.wordgallows.WordGallows" CACHE STRING
    "Reverse-DNS id of the game in the desktop entry and the AppStream metadata")
set(GAME_HOMEPAGE_URL "https://github.com/wordgallows/wordgallows" CACHE STRING "The game's home page")
set(GAME_SCREENSHOT_URL "https://raw.githubusercontent.com/wordgallows/wordgallows/main/docs/screens"
    CACHE STRING "Where the pictures of docs/screens are published, for software centres")
set(GAME_PACKAGE_CONTACT "Word Gallows developers <wordgallows@users.noreply.github.com>" CACHE STRING
    "Maintainer named in the packages")
set(GAME_RELEASE_DATE "2026-12-12")
set(GAME_LICENSE "MIT AND CC-BY-4.0 AND OFL-1.1")

set(game_data_dir ${CMAKE_INSTALL_DATADIR}/games/wordgallows)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/wordgallows)
set(dist_dir ${PROJECT_SOURCE_DIR}/dist)
set(dist_build_dir ${PROJECT_BINARY_DIR}/dist)

# No prefix may lay anything into the player's own folder: an install there would put the
# starter lists back over the player's words.
install(CODE [[
  if("$ENV{XDG_DATA_HOME}" MATCHES "^/")
    set(player_folder "$ENV{XDG_DATA_HOME}/wordgallows")
  elseif("$ENV{HOME}" MATCHES "^/")
    set(player_folder "$ENV{HOME}/.local/share/wordgallows")
  endif()
  if(player_folder)
    cmake_path(IS_PREFIX player_folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" NORMALIZE inside)
    if(inside)
      message(FATAL_ERROR "Not installing into ${CMAKE_INSTALL_PREFIX}: it lies in the player's "
                          "game folder ${player_folder}, whose word lists and score tables an "
                          "install must never touch. Choose another prefix, such as ~/.local.")
    endif()
  endif()
  # Where the commands go: bin/, or games/ for the Debian package (cpack_per_generator.cmake).
  set(GAME_COMMAND_DIR bin)
  if("$ENV{WORDGALLOWS_COMMAND_DIR}" STREQUAL "games")
    set(GAME_COMMAND_DIR games)
  endif()
]])

# The commands, in the folder the install step chooses (escaped: read when installing).
foreach(program wordgallows wordtool fgi)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION "\${GAME_COMMAND_DIR}")
  endif()
endforeach()
install(FILES ${GAME_ART_LIBRARIES} ${GAME_STARTER_FILES} DESTINATION ${game_data_dir})
foreach(pictures ${GAME_TRANSLATED_PICTURES})
  get_filename_component(language_dir ${pictures} DIRECTORY)
  get_filename_component(language ${language_dir} NAME)
  install(FILES ${pictures} DESTINATION ${game_data_dir}/${language})
endforeach()
# Every language's own starter lists, each in the folder of its code.
foreach(language IN LISTS GAME_STARTER_LANGUAGES)
  install(FILES ${GAME_STARTER_FILES_${language}} DESTINATION ${game_data_dir}/${language})
endforeach()

# Man pages, compressed as distributions ship them.
set(man_pages)
foreach(page wordgallows.6 wordtool.1 fgi.1)
  configure_file(${dist_dir}/${page} ${dist_build_dir}/${page} @ONLY)
  add_custom_command(
    OUTPUT ${dist_build_dir}/${page}.gz
    COMMAND gzip -9 -n -c ${dist_build_dir}/${page} > ${dist_build_dir}/${page}.gz
    DEPENDS ${dist_build_dir}/${page}
    COMMENT "Man page ${page}"
    VERBATIM)
  string(REGEX MATCH "[0-9]$" section ${page})
  install(FILES ${dist_build_dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  list(APPEND man_pages ${dist_build_dir}/${page}.gz)
  # In every language of po/, the page with its NAME line translated (what man -k shows).
  if(TARGET man_names)
    foreach(language ${GAME_LANGUAGES})
      set(translated ${dist_build_dir}/${language}/${page})
      add_custom_command(
        OUTPUT ${translated}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_build_dir}/${language}
        COMMAND man_names ${language} ${dist_build_dir}/${page} ${translated}
        COMMAND gzip -9 -n -c ${translated} > ${translated}.gz
        DEPENDS ${dist_build_dir}/${page} man_names
        COMMENT "Man page ${page} (${language})"
        VERBATIM)
      install(FILES ${translated}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man${section})
      list(APPEND man_pages ${translated}.gz)
    endforeach()
  endif()
endforeach()

# The changelog, in Debian's format (a native package's, so it is changelog.gz), and the
# machine-readable copyright file. The changelog's newest entry must be this version.
file(STRINGS ${dist_dir}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^wordgallows \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog does not start with an entry for version ${PROJECT_VERSION}")
endif()
add_custom_command(
  OUTPUT ${dist_build_dir}/changelog.gz
  COMMAND gzip -9 -n -c ${dist_dir}/changelog > ${dist_build_dir}/changelog.gz
  DEPENDS ${dist_dir}/changelog
  COMMENT "Changelog"
  VERBATIM)
add_custom_target(dist_files ALL DEPENDS ${man_pages} ${dist_build_dir}/changelog.gz
                  ${dist_build_dir}/${GAME_APP_ID}.desktop ${dist_build_dir}/${GAME_APP_ID}.metainfo.xml)
# The copyright file is the project's own licence map (.reuse/dep5, which `reuse lint`
# checks) followed by the full text of each licence, as the format asks.
file(READ ${PROJECT_SOURCE_DIR}/.reuse/dep5 copyright)
foreach(license MIT CC-BY-4.0 OFL-1.1)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSES/${license}.txt text)
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(APPEND copyright "\nLicense: ${license}\n${text}\n")
endforeach()
file(CONFIGURE OUTPUT ${dist_build_dir}/copyright CONTENT "${copyright}" @ONLY)
install(FILES ${dist_build_dir}/changelog.gz ${dist_build_dir}/copyright ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${doc_dir})

# Desktop integration. The entry starts the command from the PATH, where every install
# puts it (Debian's PATH has /usr/games), so it holds no path of this machine.
# Both carry their texts in every language of po/, merged in by msgfmt from the catalogues
# (the AppStream file through the ITS rules AppStream installs; without them it stays
# English).
configure_file(${dist_dir}/wordgallows.desktop.in ${dist_build_dir}/${GAME_APP_ID}.desktop.in @ONLY)
configure_file(${dist_dir}/wordgallows.metainfo.xml.in ${dist_build_dir}/${GAME_APP_ID}.metainfo.xml.in @ONLY)
set(desktop_entry ${dist_build_dir}/${GAME_APP_ID}.desktop)
set(metainfo ${dist_build_dir}/${GAME_APP_ID}.metainfo.xml)
set(po_files)
foreach(language ${GAME_LANGUAGES})
  list(APPEND po_files ${PROJECT_SOURCE_DIR}/po/${language}.po)
endforeach()
add_custom_command(
  OUTPUT ${desktop_entry}
  COMMAND ${MSGFMT} --desktop --template=${desktop_entry}.in -d ${PROJECT_SOURCE_DIR}/po -o ${desktop_entry}
  DEPENDS ${desktop_entry}.in ${po_files} ${PROJECT_SOURCE_DIR}/po/LINGUAS
  COMMENT "Desktop entry in every language"
  VERBATIM)
find_file(GAME_METAINFO_ITS metainfo.its PATHS /usr/share/gettext/its /usr/local/share/gettext/its NO_DEFAULT_PATH)
if(GAME_METAINFO_ITS)
  add_custom_command(
    OUTPUT ${metainfo}
    COMMAND ${MSGFMT} --xml --template=${metainfo}.in -d ${PROJECT_SOURCE_DIR}/po -o ${metainfo}
    DEPENDS ${metainfo}.in ${po_files} ${PROJECT_SOURCE_DIR}/po/LINGUAS
    COMMENT "AppStream metadata in every language"
    VERBATIM)
else()
  message(STATUS "AppStream's ITS rules (metainfo.its) not found: the AppStream file stays English")
  add_custom_command(
    OUTPUT ${metainfo}
    COMMAND ${CMAKE_COMMAND} -E copy ${metainfo}.in ${metainfo}
    DEPENDS ${metainfo}.in
    VERBATIM)
endif()
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(GAME_ICON_DIR)
  install(DIRECTORY ${GAME_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# Packages: cpack -G DEB (installs under /usr) and cpack -G TGZ (unpacks anywhere).
set(CPACK_PACKAGE_NAME wordgallows)
set(CPACK_PACKAGE_VENDOR "Word Gallows")
set(CPACK_PACKAGE_CONTACT "${GAME_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing game with gallows, and its word-list tools")
# Lines of a Debian description hold at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Pick one of eight word lists and a level, then uncover the words letter by
letter while every wrong letter brings the little man closer to the gallows.
With a word-list editor in the game, and wordtool to bring in words from text
and KVTML vocabulary files.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GAME_HOMEPAGE_URL}")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_STRIP_FILES TRUE)
# Folders as distributions make them, whatever the umask of the machine that packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_FILE_NAME "wordgallows-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the programs and names the runtime libraries' packages (the SDL2
# runtime, not its -dev package), at the versions this machine built against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# On a Wayland desktop that leaves the title bar to the program, libdecor draws it with
# this plugin; the game runs without it, undecorated. The game speaks through
# speech-dispatcher (its client library is loaded only when speech is on); without it the
# game plays silently.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo, speech-dispatcher")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_per_generator.cmake)
include(CPack)

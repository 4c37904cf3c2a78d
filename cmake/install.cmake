# What `cmake --install` puts where, and the packages CPack makes of it.
#
#   bin/wordgallows                   the launcher: prepares the player's folder, starts the game
#   bin/wordtool, bin/fgi             the word list and image library tools
#   share/wordgallows/                the game program and the files it starts with
#   share/applications, metainfo, icons/hicolor, man, doc   desktop integration and docs
#
# The launcher finds share/wordgallows from its own place (../share/wordgallows), so the
# tree can be installed under any prefix or unpacked anywhere from the .tar.gz.
include(GNUInstallDirs)

set(GAME_APP_ID "io.github.wordgallows.WordGallows" CACHE STRING
    "Reverse-DNS id of the game in the desktop entry and the AppStream metadata")
set(GAME_HOMEPAGE_URL "https://github.com/wordgallows/wordgallows" CACHE STRING "The game's home page")
set(GAME_SCREENSHOT_URL "https://raw.githubusercontent.com/wordgallows/wordgallows/main/docs/screens"
    CACHE STRING "Where the pictures of docs/screens are published, for software centres")
set(GAME_PACKAGE_CONTACT "Word Gallows developers <wordgallows@users.noreply.github.com>" CACHE STRING
    "Maintainer named in the packages")
set(GAME_RELEASE_DATE "2026-12-12")

set(game_data_dir ${CMAKE_INSTALL_DATADIR}/wordgallows)
set(dist_dir ${PROJECT_SOURCE_DIR}/dist)
set(dist_build_dir ${PROJECT_BINARY_DIR}/dist)

# The game and its files.
if(TARGET wordgallows)
  install(TARGETS wordgallows RUNTIME DESTINATION ${game_data_dir})
endif()
install(FILES ${GAME_ART_LIBRARIES} ${GAME_STARTER_FILES} DESTINATION ${game_data_dir})
install(PROGRAMS ${PROJECT_BINARY_DIR}/wordgallows-launcher DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME wordgallows)
foreach(tool wordtool fgi)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# Man pages, compressed as distributions ship them.
set(man_pages)
foreach(page wordgallows.6 wordtool.1)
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
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})

# Desktop integration. The entry starts the launcher by its full path, which is known only
# when installing (--prefix may change it), so it is filled in then; a menu started
# outside a login shell may not have ~/.local/bin on its PATH.
set(desktop_template ${dist_dir}/wordgallows.desktop.in)
set(desktop_file ${dist_build_dir}/${GAME_APP_ID}.desktop)
install(CODE "
  set(GAME_LAUNCHER_PATH \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/wordgallows\")
  configure_file(\"${desktop_template}\" \"${desktop_file}\" @ONLY)
")
install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${dist_dir}/wordgallows.metainfo.xml.in ${dist_build_dir}/${GAME_APP_ID}.metainfo.xml @ONLY)
install(FILES ${dist_build_dir}/${GAME_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(GAME_ICON_DIR)
  install(DIRECTORY ${GAME_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/platform/common/console_font_8x16.LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wordgallows)

# Packages: cpack -G DEB (installs under /usr) and cpack -G TGZ (unpacks anywhere).
set(CPACK_PACKAGE_NAME wordgallows)
set(CPACK_PACKAGE_VENDOR "Word Gallows")
set(CPACK_PACKAGE_CONTACT "${GAME_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing game with gallows, and its word-list tools")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick one of eight word lists and a level, then uncover the words letter by letter while
every wrong letter brings the little man closer to the gallows. With a word-list editor in
the game, and wordtool to bring in words from text and KVTML vocabulary files.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GAME_HOMEPAGE_URL}")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_FILE_NAME "wordgallows-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the programs and names the runtime libraries' packages (the SDL2
# runtime, not its -dev package), at the versions this machine built against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_per_generator.cmake)
include(CPack)

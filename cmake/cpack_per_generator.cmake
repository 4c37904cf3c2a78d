# Read by cpack for each generator: a Debian package installs under /usr with its commands
# in /usr/games, as Debian's games have them, while the archive keeps the tree relative,
# with bin/, so it can be unpacked anywhere. The install step reads the commands' folder
# from the environment (install.cmake): cpack's own variables do not reach it.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(ENV{WORDGALLOWS_COMMAND_DIR} games)
else()
  unset(ENV{WORDGALLOWS_COMMAND_DIR})
endif()

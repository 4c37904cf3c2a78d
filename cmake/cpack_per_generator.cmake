# Read by cpack for each generator: a Debian package installs under /usr, while the
# archive keeps the tree relative so it can be unpacked anywhere.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

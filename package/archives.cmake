# Read by cpack once for each archive it makes: the .tar.gz holds the Linux
# game, the .zip the Windows game (see CMakeLists.txt beside this file).
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_COMPONENTS_ALL linux_archive)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_TAMBERLOW_LINUX_ARCHIVE})
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_COMPONENTS_ALL windows_archive)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_TAMBERLOW_WINDOWS_ARCHIVE})
endif()

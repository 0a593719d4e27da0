# cmake --install: the game, its data (sources and generated), a menu entry and an icon in the
# usual places; CPack wraps the same files into a Debian package.
include(GNUInstallDirs)

set(TREADFIRE_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/treadfire/assets)
# The game looks for its data relative to its own folder first, so the install can be moved
# (DESTDIR, a package, a different prefix); the absolute path is the fallback.
file(RELATIVE_PATH treadfire_assets_relative ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TREADFIRE_INSTALL_DATA_DIR})
target_compile_definitions(treadfire_engine PRIVATE
  TREADFIRE_INSTALL_ASSETS_RELATIVE="${treadfire_assets_relative}"
  TREADFIRE_INSTALL_ASSETS="${CMAKE_INSTALL_PREFIX}/${TREADFIRE_INSTALL_DATA_DIR}")

install(TARGETS treadfire RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Generated assets after the sources: where both hold a file, the build's copy is the one the
# build tree reads first too.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${TREADFIRE_INSTALL_DATA_DIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${TREADFIRE_INSTALL_DATA_DIR} OPTIONAL)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/treadfire.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets_src/icon/treadfire.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(TREADFIRE_RSVG_CONVERT rsvg-convert)
if(TREADFIRE_RSVG_CONVERT)
  set(treadfire_icon_png ${PROJECT_BINARY_DIR}/icon/treadfire.png)
  add_custom_command(OUTPUT ${treadfire_icon_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icon
    COMMAND ${TREADFIRE_RSVG_CONVERT} -w 256 -h 256 ${PROJECT_SOURCE_DIR}/assets_src/icon/treadfire.svg
            -o ${treadfire_icon_png}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets_src/icon/treadfire.svg VERBATIM)
  add_custom_target(treadfire_icon ALL DEPENDS ${treadfire_icon_png})
  install(FILES ${treadfire_icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME treadfire)
set(CPACK_PACKAGE_VENDOR "Treadfire")
set(CPACK_PACKAGE_CONTACT "Treadfire developers <treadfire@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Top-down tank shooter")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Loaded at run time, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

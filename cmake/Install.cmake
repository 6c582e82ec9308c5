# Installation in the usual places, and a Debian package through CPack:
#   cmake --install build --prefix /usr/local
#   (cd build && cpack -G DEB)
include(GNUInstallDirs)

foreach(program IN ITEMS sorami sorami-check)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()
install(TARGETS sorami-sheet LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/sorami)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/sorami.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/sorami.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# A starting catalogue and the help page, to copy into a working folder.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/sample/te.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/sorami)
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/sample/help DESTINATION ${CMAKE_INSTALL_DATADIR}/sorami)

set(SORAMI_MAINTAINER "Sorami maintainers <maintainers@sorami.invalid>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorami)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sorami")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Daylighting, ventilation and smoke-exhaust area check of a room's openings")
set(CPACK_PACKAGE_DESCRIPTION
    "Checks the openings of one room against the daylighting, natural ventilation and natural smoke-exhaust area rules, with a fitting catalogue, a confirmation log, project files, a printed report and the command-line checker sorami-check.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SORAMI_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The Qt 6 libraries, the C and C++ runtime are found from the binaries
# (dpkg-shlibdeps); the platform plugins and the Japanese font are loaded at
# run time and so named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)

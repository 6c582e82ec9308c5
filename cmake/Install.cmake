# Installation in the usual places, and a Debian package through CPack:
#   cmake --install build --prefix /usr/local
#   (cd build && cpack -G DEB)
# The window program itself lives in a private folder; `sorami` on the PATH
# is the launcher that gives it a working folder first.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Hardening.cmake)

set(SORAMI_MAINTAINER "Sorami maintainers <maintainers@sorami.invalid>" CACHE STRING
    "Maintainer of the Debian package and signer of its change log")

set(SORAMI_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/sorami)
set(SORAMI_DATA_DIR ${CMAKE_INSTALL_DATADIR}/sorami)
set(SORAMI_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/sorami)
set(SORAMI_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(SORAMI_PACKAGING_OUT ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# Two launchers from one template: the build folder's runs the program built
# here with the samples of the source tree; the installed one finds both
# relative to its own folder, wherever the prefix ends up.
set(SORAMI_LAUNCH_PROGRAM ${CMAKE_CURRENT_BINARY_DIR}/sorami)
set(SORAMI_LAUNCH_SAMPLES ${CMAKE_CURRENT_SOURCE_DIR}/sample)
configure_file(${SORAMI_PACKAGING}/sorami-launcher.in ${CMAKE_CURRENT_BINARY_DIR}/sorami-launcher @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
file(RELATIVE_PATH SORAMI_LAUNCH_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/sorami/sorami)
file(RELATIVE_PATH SORAMI_LAUNCH_SAMPLES ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/sorami)
configure_file(${SORAMI_PACKAGING}/sorami-launcher.in ${SORAMI_PACKAGING_OUT}/sorami @ONLY)

# The launcher test runs the installed form in a staged copy of the layout.
if(TARGET tst_launcher)
    target_compile_definitions(tst_launcher PRIVATE
        SORAMI_INSTALLED_LAUNCHER="${SORAMI_PACKAGING_OUT}/sorami"
        SORAMI_STAGED_LAUNCHER="${CMAKE_INSTALL_BINDIR}/sorami"
        SORAMI_STAGED_PROGRAM="${SORAMI_PROGRAM_DIR}/sorami"
        SORAMI_STAGED_SAMPLES="${SORAMI_DATA_DIR}"
        SORAMI_SAMPLE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/sample"
        SORAMI_DESKTOP_ENTRY="${SORAMI_PACKAGING}/invalid.sorami.sorami.desktop"
        SORAMI_BUILD_LAUNCHER="${CMAKE_CURRENT_BINARY_DIR}/sorami-launcher"
        SORAMI_PROGRAM="$<TARGET_FILE:sorami>")
    add_dependencies(tst_launcher sorami)
endif()

# Manual pages and the Debian change log, compressed as the distribution
# ships them (no name or time stamp in the gzip header).
configure_file(${SORAMI_PACKAGING}/changelog.in ${SORAMI_PACKAGING_OUT}/changelog @ONLY)
set(compressed)
foreach(source IN ITEMS ${SORAMI_PACKAGING}/man/sorami.1 ${SORAMI_PACKAGING}/man/sorami-check.1
                        ${SORAMI_PACKAGING_OUT}/changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${SORAMI_PACKAGING_OUT}/${name}.gz
        COMMAND gzip -9 -n -c ${source} > ${SORAMI_PACKAGING_OUT}/${name}.gz
        DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${SORAMI_PACKAGING_OUT}/${name}.gz)
endforeach()
add_custom_target(sorami-compressed-docs ALL DEPENDS ${compressed})

install(TARGETS sorami RUNTIME DESTINATION ${SORAMI_PROGRAM_DIR})
install(PROGRAMS ${SORAMI_PACKAGING_OUT}/sorami DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS sorami-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS sorami-sheet LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/sorami)

# The desktop entry and the AppStream component share one identifier, which
# the program also gives the desktop (app/desktop_identity.cpp).
set(SORAMI_DESKTOP_ID invalid.sorami.sorami)
install(FILES ${SORAMI_PACKAGING}/${SORAMI_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SORAMI_PACKAGING}/${SORAMI_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SORAMI_PACKAGING}/sorami-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME sorami.xml)
install(FILES ${SORAMI_PACKAGING}/sorami.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN ITEMS 48x48 256x256)
    install(FILES ${SORAMI_PACKAGING}/icons/${size}/sorami.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
install(FILES ${SORAMI_PACKAGING_OUT}/sorami.1.gz ${SORAMI_PACKAGING_OUT}/sorami-check.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${SORAMI_PACKAGING}/copyright ${SORAMI_PACKAGING_OUT}/changelog.gz DESTINATION ${SORAMI_DOC_DIR})
# The sample catalogue and the help page that the launcher copies into a new
# working folder.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/sample/te.txt DESTINATION ${SORAMI_DATA_DIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/sample/help DESTINATION ${SORAMI_DATA_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorami)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sorami")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "daylighting, ventilation and smoke-exhaust check of a room's openings")
# Wrapped as the control file wants it; CPack indents each line.
set(CPACK_PACKAGE_DESCRIPTION [=[
Sorami checks the openings of one room against three area rules of the
Japanese building regulations: daylighting, natural ventilation and natural
smoke exhaust. Fittings are picked from a catalogue row by row; the program
computes each row's effective area, the sum, the required area and the
verdict, keeps a worded confirmation log, saves and reopens room projects
and prints a report.

The command-line checker sorami-check re-runs the checks of saved projects
and writes a summary table or a calculation sheet of many rooms.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SORAMI_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The Qt 6 libraries, the C and C++ runtime are found from the binaries
# (dpkg-shlibdeps); the platform plugins, Qt's Japanese translations of the
# standard dialogs and the Japanese font are loaded at run time and so named
# here. xdg-open shows the help page, in a web browser: without one the
# desktop may open the page's source in a text editor.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, firefox-esr | www-browser")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)

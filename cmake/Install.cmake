# Installation in the usual places, and three Debian packages from it through
# CPack's components:
#   cmake --install build --prefix /usr/local
#   (cd build && cpack -G DEB)
# sorami is the window; sorami-check the checker, which needs Qt Core only;
# sorami-sheet the module that draws the checker's calculation sheet with Qt
# Gui and a Japanese font. The window program itself lives in a private
# folder; `sorami` on the PATH is the launcher that gives it a working
# folder first.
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

# Each package ships the copyright and the change log in its own folder.
function(sorami_install_docs component package)
    install(FILES ${SORAMI_PACKAGING}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
            COMPONENT ${component})
    # A Debian revision makes the package non-native: its log is changelog.Debian.
    install(FILES ${SORAMI_PACKAGING_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
            RENAME changelog.Debian.gz COMPONENT ${component})
endfunction()

# The window.
install(TARGETS sorami RUNTIME DESTINATION ${SORAMI_PROGRAM_DIR} COMPONENT window)
install(PROGRAMS ${SORAMI_PACKAGING_OUT}/sorami DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT window)
# The desktop entry and the AppStream component share one identifier, which
# the program also gives the desktop (app/system/desktop_identity.cpp).
set(SORAMI_DESKTOP_ID invalid.sorami.sorami)
install(FILES ${SORAMI_PACKAGING}/${SORAMI_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT window)
install(FILES ${SORAMI_PACKAGING}/${SORAMI_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT window)
install(FILES ${SORAMI_PACKAGING}/sorami-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME sorami.xml COMPONENT window)
install(FILES ${SORAMI_PACKAGING}/sorami.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT window)
foreach(size IN ITEMS 48x48 256x256)
    install(FILES ${SORAMI_PACKAGING}/icons/${size}/sorami.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps COMPONENT window)
endforeach()
install(FILES ${SORAMI_PACKAGING_OUT}/sorami.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT window)
# The sample catalogue and the help page that the launcher copies into a new
# working folder.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/sample/te.txt DESTINATION ${SORAMI_DATA_DIR} COMPONENT window)
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/sample/help DESTINATION ${SORAMI_DATA_DIR} COMPONENT window)
sorami_install_docs(window sorami)

# The checker.
install(TARGETS sorami-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT checker)
install(FILES ${SORAMI_PACKAGING_OUT}/sorami-check.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT checker)
sorami_install_docs(checker sorami-check)

# The checker's sheet module, where the checker looks for it.
install(TARGETS sorami-sheet LIBRARY DESTINATION ${SORAMI_SHEET_MODULE_DIR} COMPONENT sheet)
sorami_install_docs(sheet sorami-sheet)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL window checker sheet)
set(CPACK_PACKAGE_NAME sorami)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sorami")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SORAMI_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Revision 2: the checker and the sheet module left the one package of
# revision 1, whose files they now hold; an upgrade must hand them over.
set(CPACK_DEBIAN_PACKAGE_RELEASE 2)
set(SORAMI_SPLIT_FROM "sorami (<< ${PROJECT_VERSION}-2)")
# The Qt 6 libraries, GMP, the C and C++ runtime are found from the binaries
# (dpkg-shlibdeps); what is loaded at run time is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# Each package's own synopsis is the first line of its description, so the
# project gives none for all three; each goes on with this paragraph. CPack
# indents each further line.
set(SORAMI_DESCRIPTION_OPENING [=[
Sorami checks the openings of one room against three area rules of the
Japanese building regulations: daylighting, natural ventilation and natural
smoke exhaust.]=])

# The platform plugins, Qt's Japanese translations of the standard dialogs
# and the Japanese font are loaded at run time. xdg-open shows the help page,
# in a web browser: without one the desktop may open the page's source in a
# text editor. The window does without the checker, but whoever installs it
# will want the checker too.
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME sorami)
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "sorami-check, xdg-utils, firefox-esr | www-browser")
set(CPACK_DEBIAN_WINDOW_DESCRIPTION "daylighting, ventilation and smoke-exhaust check of a room's openings
${SORAMI_DESCRIPTION_OPENING}

Fittings are picked from a catalogue row by row; the program computes each
row's effective area, the sum, the required area and the verdict, keeps a
worded confirmation log, saves and reopens room projects and prints a report.
The command-line checker of saved projects is the sorami-check package.")

# Qt Core only: no display, no fonts. The calculation sheet is the one
# thing it cannot do alone.
set(CPACK_DEBIAN_CHECKER_PACKAGE_NAME sorami-check)
set(CPACK_DEBIAN_CHECKER_PACKAGE_SUGGESTS sorami-sheet)
set(CPACK_DEBIAN_CHECKER_PACKAGE_REPLACES ${SORAMI_SPLIT_FROM})
set(CPACK_DEBIAN_CHECKER_PACKAGE_BREAKS ${SORAMI_SPLIT_FROM})
set(CPACK_DEBIAN_CHECKER_DESCRIPTION "command-line check of saved Sorami room projects
${SORAMI_DESCRIPTION_OPENING}

sorami-check re-runs the checks of saved room projects, one room or many at
once, and writes a summary table as text, CSV or JSON. It needs no display.
The calculation sheet of many rooms (--sheet) is drawn by the sorami-sheet
package.")

# The module binds the core to the checker's at load, so it takes the
# checker of its own build. It draws with Qt Gui alone (its offscreen
# platform included) in the first Japanese face apt can install, and the
# sign face draws what IPA Gothic lacks (the sum sign).
set(CPACK_DEBIAN_SHEET_PACKAGE_NAME sorami-sheet)
set(CPACK_COMPONENT_SHEET_DEPENDS checker)
set(CPACK_DEBIAN_SHEET_PACKAGE_REPLACES ${SORAMI_SPLIT_FROM})
set(CPACK_DEBIAN_SHEET_PACKAGE_BREAKS ${SORAMI_SPLIT_FROM})
set(CPACK_DEBIAN_SHEET_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk, fonts-dejavu-core")
set(CPACK_DEBIAN_SHEET_DESCRIPTION "calculation sheet PDF for sorami-check
${SORAMI_DESCRIPTION_OPENING}

This package lets sorami-check --summary --sheet write the calculation sheet
of many rooms as a searchable A4 PDF, a summary page and the pages of each
room, with the Japanese font embedded. It needs no display and no widgets.")
include(CPack)
